/*
 * Starts the Fibonacci timing table with its help text and table file options.
 */
#include "platform/native/program_main.h"
#include "tables/timing_table_files.h"
#include "timing/fibbench.h"
#include "timing/fibbench_help.h"

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, fibbench::run, kHelp, tables::kTableFileOptions);
}
