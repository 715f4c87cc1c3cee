#include "platform/native/program_main.h"
#include "tables/timing_table_files.h"
#include "timing/choosebench.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Choosebench times three ways of computing the binomial coefficient C(N, K), two\n"
    "recursive and one iterative, for every K from 0 to N, one table row per K with\n"
    "the call counts; it asks for N. Parameters: --csv FILE writes the table rows to\n"
    "a CSV file as they are measured, --svg FILE draws the times as a chart once the\n"
    "table is complete. An interactive console program for an 80x25 window.\n"
    "\n"
    "A Choosebench a C(N, K) binomiális együttható háromféle (két rekurzív és egy\n"
    "iteratív) kiszámításának idejét méri minden K-ra 0-tól N-ig, K-nként egy\n"
    "táblázatsorban, a hívásszámokkal; N-et megkérdezi. Paraméterek: --csv FÁJL a\n"
    "táblázat sorait mérés közben CSV-fájlba írja, --svg FÁJL a kész táblázat\n"
    "idejeit grafikonként rajzolja meg. 80x25-ös konzolablakban futó interaktív\n"
    "program.";

}  // namespace

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 16777216, choosebench::run, kHelp, tables::kTableFileOptions);
}
