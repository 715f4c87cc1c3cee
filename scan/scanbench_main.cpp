#include "platform/program_main.h"
#include "scan/scanbench.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, scanbench::kStackBytes, scanbench::run); }
