#include "platform/native/program_main.h"
#include "scan/scanbench.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Scanbench, the search and sort demonstrator, builds an ascending sequence,\n"
    "mixes it to a chosen degree of disorder, and demonstrates linear decision,\n"
    "linear search, logarithmic decision, maximum selection and maximum-selection\n"
    "sort, each in an iterative and a recursive form, with loop counts and times; the\n"
    "dialogue asks for the rest. Parameter: --csv FILE writes a row for each form of\n"
    "each pass to a CSV file as soon as it is measured. An interactive console\n"
    "program for an 80x25 window.\n"
    "\n"
    "A Scanbench keresés- és rendezésbemutató: növekvő sorozatot készít, a\n"
    "választott mértékben összekeveri, majd bemutatja a lineáris eldöntést, a\n"
    "lineáris keresést, a logaritmikus eldöntést, a maximumkiválasztást és a\n"
    "maximumkiválasztásos rendezést, mindet iteratív és rekurzív alakban,\n"
    "ciklusszámokkal és időkkel; a többit a párbeszéd kérdezi meg. Paraméter:\n"
    "--csv FÁJL minden menet minden alakjáról egy sort ír CSV-fájlba, mihelyt\n"
    "lemérte. 80x25-ös konzolablakban futó interaktív program.";

}  // namespace

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, scanbench::kStackBytes, scanbench::run, kHelp, scanbench::kFileOptions);
}
