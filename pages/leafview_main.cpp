#include "pages/leafview.h"
#include "platform/native/program_main.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Leafview lists a paged text file page by page with line numbers. Parameter: the\n"
    "name of the file; without one, or with more than one, it asks for the name\n"
    "(default _.page). A file named --help is given as ./--help. An interactive\n"
    "console program for an 80x25 window.\n"
    "\n"
    "A Leafview lapokra tördelt szövegfájlt listáz lapról lapra, sorszámokkal.\n"
    "Paramétere a fájl neve; ha nincs, vagy több is van, megkérdezi (alapértelmezés:\n"
    "_.page). A --help nevű fájl ./--help alakban adható meg. 80x25-ös\n"
    "konzolablakban futó interaktív program.";

}  // namespace

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, leafview::run, kHelp, {}, platform::Parameters::file_to_list);
}
