#include "pages/leafview.h"
#include "platform/program_main.h"

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, leafview::run); }
