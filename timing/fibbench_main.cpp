#include "platform/program_main.h"
#include "timing/fibbench.h"

int main() { return platform::program_main(32000000, fibbench::run); }
