/*
 * Hands leafmake::run and the help text to the shared program_main.
 */
#include "pages/leafmake.h"
#include "pages/leafmake_help.h"
#include "platform/native/program_main.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, leafmake::run, kHelp); }
