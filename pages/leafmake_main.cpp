#include "pages/leafmake.h"
#include "platform/native/program_main.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Leafmake, the paged-text converter, reflows a text file into a paged text file\n"
    "(its name with .page appended) and then starts Leafview on it. No parameters:\n"
    "it asks for the name of the text (default Proba). An interactive console\n"
    "program for an 80x25 window.\n"
    "\n"
    "A Leafmake lapokra tördelő átalakító: egy szövegfájlból lapokra tördelt\n"
    "szövegfájlt készít (a név után .page), majd elindítja rá a Leafview-t.\n"
    "Paramétere nincs: a szöveg nevét megkérdezi (alapértelmezés: Proba). 80x25-ös\n"
    "konzolablakban futó interaktív program.";

}  // namespace

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, leafmake::run, kHelp); }
