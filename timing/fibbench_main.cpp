#include "platform/program_main.h"
#include "timing/fibbench.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, fibbench::run); }
