#include "platform/native/program_main.h"
#include "recursion/rectrace.h"

namespace {

// What --help prints.
constexpr char kHelp[] =
    "Rectrace evaluates factorial, Fibonacci and two binomial-coefficient recursions\n"
    "for typed arguments and the Towers of Hanoi, showing each result with its call\n"
    "count and greatest recursion depth, and traces the Hanoi moves for small\n"
    "towers. No parameters. An interactive console program for an 80x25 window.\n"
    "\n"
    "A Rectrace a faktoriális, a Fibonacci- és két binomiálisegyüttható-rekurziót,\n"
    "valamint a Hanoi tornyait számolja ki a begépelt argumentumokra, minden\n"
    "eredményt a hívásszámmal és a legnagyobb rekurziós mélységgel mutat, kis\n"
    "tornyoknál a Hanoi-lépéseket is kiírja. Paramétere nincs. 80x25-ös\n"
    "konzolablakban futó interaktív program.";

}  // namespace

int main(int argc, char** argv) { return platform::program_main(argc, argv, 32000000, rectrace::run, kHelp); }
