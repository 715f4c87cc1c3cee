/*
 * Starts the run-length coder as a native program through program_main.
 */
#include "platform/native/program_main.h"
#include "runlength/runpack.h"
#include "runlength/runpack_help.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, runpack::run, kHelp); }
