#include "platform/native/program_main.h"
#include "runlength/runview.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Runview lists a run-length coded file page by page, decoded or with every coded\n"
    "run shown as a highlighted token. Parameter: the name of the file; without one,\n"
    "or with more than one, it asks for the name (default _.fhk). A file named\n"
    "--help is given as ./--help. An interactive console program for an 80x25\n"
    "window.\n"
    "\n"
    "A Runview futamhossz-kódolt fájlt listáz lapról lapra, visszafejtve vagy minden\n"
    "kódolt futamot kiemelt jelként mutatva. Paramétere a fájl neve; ha nincs, vagy\n"
    "több is van, megkérdezi (alapértelmezés: _.fhk). A --help nevű fájl ./--help\n"
    "alakban adható meg. 80x25-ös konzolablakban futó interaktív program.";

}  // namespace

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, runview::run, kHelp, {}, platform::Parameters::file_to_list);
}
