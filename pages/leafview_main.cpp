/*
 * Starts leafview::run through program_main, with its parameter taken as a file to list.
 */
#include "pages/leafview.h"
#include "pages/leafview_help.h"
#include "platform/native/program_main.h"

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, leafview::run, kHelp, {}, platform::Parameters::file_to_list);
}
