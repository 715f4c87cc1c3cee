/*
 * Passes runview::run to program_main with its help text and file_to_list.
 */
#include "platform/native/program_main.h"
#include "runlength/runview.h"
#include "runlength/runview_help.h"

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, runview::run, kHelp, {}, platform::Parameters::file_to_list);
}
