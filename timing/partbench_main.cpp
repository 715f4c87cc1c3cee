/*
 * Hands partbench::run to the platform's start-up code together with a help text in two languages.
 * The English and the Hungarian half say the same, so a change to one needs the other. The options
 * come from kTableFileOptions, and the text does not follow a change there by itself.
 */
#include "platform/native/program_main.h"
#include "tables/timing_table_files.h"
#include "timing/partbench.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Partbench times three QuickSort forms, two recursive and one with its own\n"
    "stack, on random sequences of 1000 to N·1000 numbers, one table row per length\n"
    "with the call counts; it asks for N. Parameters: --csv FILE writes the table\n"
    "rows to a CSV file as they are measured, --svg FILE draws the times as a chart\n"
    "once the table is complete. An interactive console program for an 80x25 window.\n"
    "\n"
    "A Partbench három QuickSort-változat (két rekurzív és egy saját veremmel\n"
    "dolgozó) idejét méri 1000 és N·1000 közötti hosszúságú véletlen sorozatokon,\n"
    "hosszanként egy táblázatsorban, a hívásszámokkal; N-et megkérdezi. Paraméterek:\n"
    "--csv FÁJL a táblázat sorait mérés közben CSV-fájlba írja, --svg FÁJL a kész\n"
    "táblázat idejeit grafikonként rajzolja meg. 80x25-ös konzolablakban futó\n"
    "interaktív program.";

}  // namespace

int main(int argc, char** argv) {
  // run is passed as a function: the Partbench object is created only when it is called.
  return platform::program_main(argc, argv, 16777216, partbench::run, kHelp, tables::kTableFileOptions);
}
