#include "platform/program_main.h"
#include "timing/partbench.h"

int main() { return platform::program_main(16777216, partbench::run); }
