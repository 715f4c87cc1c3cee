#include "platform/program_main.h"
#include "timing/partbench.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, 16777216, partbench::run); }
