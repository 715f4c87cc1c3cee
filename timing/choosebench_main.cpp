#include "platform/program_main.h"
#include "timing/choosebench.h"

int main() { return platform::program_main(16777216, choosebench::run); }
