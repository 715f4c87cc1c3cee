/*
 * Hands the tracer's run function, help text and file options to the shared start-up.
 */
#include "platform/native/program_main.h"
#include "recursion/rectrace.h"
#include "recursion/rectrace_help.h"

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, rectrace::run, kHelp, rectrace::kFileOptions);
}
