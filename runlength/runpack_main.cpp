#include "platform/native/program_main.h"
#include "runlength/runpack.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Runpack, the run-length coder, compresses a file into a run-length coded file\n"
    "(its name with .fhk appended) and then starts Runview on it. No parameters: it\n"
    "asks for the name of the input (default Proba). An interactive console program\n"
    "for an 80x25 window.\n"
    "\n"
    "A Runpack futamhossz-kódoló: egy fájlt futamhossz-kódolással tömörít (a név\n"
    "után .fhk), majd elindítja rá a Runview-t. Paramétere nincs: a bemenet nevét\n"
    "megkérdezi (alapértelmezés: Proba). 80x25-ös konzolablakban futó interaktív\n"
    "program.";

}  // namespace

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, runpack::run, kHelp); }
