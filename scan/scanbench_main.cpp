/*
 * Starts scanbench::run through program_main with its stack size, help and file options.
 */
#include "platform/native/program_main.h"
#include "scan/scanbench.h"
#include "scan/scanbench_help.h"

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, scanbench::kStackBytes, scanbench::run, kHelp, scanbench::kFileOptions);
}
