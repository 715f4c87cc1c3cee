#include "pages/leafmake.h"

#include "pages/conversion.h"
#include "platform/cp852.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/toolbox.h"
#include "toolkit/typed_file_name.h"
#include "toolkit/ujlap.h"

namespace leafmake {

using platform::to_cp852;
using toolkit::BILLENTYUREVAR;
using toolkit::file_form::UJLAP;

namespace {

std::string paged_name(const std::string& FAJLNEV) { return platform::file_system_name(FAJLNEV + ".page"); }

// A name so long that the cut after 255 characters leaves no ".page" on: the paged file
// would be the input itself, emptied before it is read.
bool is_own_output(const std::string& FAJLNEV) {
  return paged_name(FAJLNEV) == platform::file_system_name(FAJLNEV);
}

std::string quoted(const std::string& name) { return '"' + platform::utf8_to_cp852(name) + '"'; }

}  // namespace

void Leafmake::ask_for_input() {
  platform::Console& con = machine_.console;
  do {
    con.write(to_cp852("Listázandó fájl (Proba):"));
    FAJLNEV = toolkit::typed_file_name(con);
    if (FAJLNEV.empty()) FAJLNEV = "Proba";
  } while (!toolkit::OLVASASRANYIT(machine_.folder, BE, FAJLNEV) || is_own_output(FAJLNEV));
}

int Leafmake::run() {
  platform::Console& con = machine_.console;
  UJLAP(con, to_cp852("Szövegfájl -> lapozott szövegfájl"), 1);
  ask_for_input();
  const std::string KINEV = paged_name(FAJLNEV);
  UJLAP(con, quoted(FAJLNEV) + to_cp852(" fájl konverziója a lapozott ") + quoted(KINEV) + to_cp852(" fájlba"), 1);
  toolkit::IRASRANYIT(machine_.folder, KI, KINEV);
  convert_to_pages(BE, KI);
  toolkit::LEZAR(BE);
  toolkit::LEZAR(KI);
  BILLENTYUREVAR(con);
  UJLAP(con, to_cp852("Lapozott listázó program indítása a ") + quoted(KINEV) + to_cp852(" fájlhoz"), 1);
  BILLENTYUREVAR(con);
  // The name is one argument, whatever it holds; no shell sees it.
  machine_.launcher.run_and_wait("Leafview.exe ", {KINEV});
  BILLENTYUREVAR(con);
  return 0;
}

int run(platform::Machine& machine) {
  Leafmake program(machine);
  return program.run();
}

}  // namespace leafmake
