#include "platform/native/program_main.h"
#include "tables/timing_table_files.h"
#include "timing/fibbench.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Fibbench times the recursive and the iterative computation of the Fibonacci\n"
    "numbers for every argument from 0 to N (at most 30), with the recursive call\n"
    "count; it asks for N. Parameters: --csv FILE writes the table rows to a CSV\n"
    "file as they are measured, --svg FILE draws the times as a chart once the table\n"
    "is complete. An interactive console program for an 80x25 window.\n"
    "\n"
    "A Fibbench a Fibonacci-számok rekurzív és iteratív kiszámításának idejét méri\n"
    "minden argumentumra 0-tól N-ig (legfeljebb 30), a rekurzív hívások számával;\n"
    "N-et megkérdezi. Paraméterek: --csv FÁJL a táblázat sorait mérés közben CSV-\n"
    "fájlba írja, --svg FÁJL a kész táblázat idejeit grafikonként rajzolja meg.\n"
    "80x25-ös konzolablakban futó interaktív program.";

}  // namespace

int main(int argc, char** argv) {
  return platform::program_main(argc, argv, 32000000, fibbench::run, kHelp, tables::kTableFileOptions);
}
