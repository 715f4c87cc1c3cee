/*
 * Starts the binomial timing table with its help text and table file options.
 */
#include "platform/native/program_main.h"
#include "tables/timing_table_files.h"
#include "timing/choosebench.h"
#include "timing/choosebench_help.h"

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 16777216, choosebench::run, kHelp, tables::kTableFileOptions);
}
