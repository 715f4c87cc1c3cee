#include "platform/program_main.h"
#include "runlength/runpack.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, runlength::run_runpack); }
