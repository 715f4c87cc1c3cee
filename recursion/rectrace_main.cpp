#include "platform/program_main.h"
#include "recursion/rectrace.h"

int main() { return platform::program_main(32000000, rectrace::run); }
