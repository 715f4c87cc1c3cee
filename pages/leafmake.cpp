#include "pages/leafmake.h"

#include "pages/conversion.h"
#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/converter_input.h"
#include "toolkit/early_text_end.h"
#include "toolkit/file_names.h"
#include "toolkit/lister_start.h"
#include "toolkit/toolbox.h"
#include "toolkit/ujlap.h"

namespace leafmake {

using toolkit::BILLENTYUREVAR;
using toolkit::UJLAP_file;

namespace {

constexpr std::string_view kEnding = ".page";

}  // namespace

int Leafmake::run() {
  platform::Console& con = machine_.console;
  UJLAP_file(con, platform::tr("Szövegfájl -> lapozott szövegfájl"), 1);
  toolkit::ask_for_converter_input(machine_, BE, FAJLNEV, platform::tr("Listázandó fájl (Proba):"), kEnding);
  const std::string KINEV = toolkit::output_name(FAJLNEV, kEnding);
  const std::string shown_output = toolkit::quoted_name(KINEV);
  UJLAP_file(con,
             platform::tr_fill("%s fájl konverziója a lapozott %s fájlba",
                               {toolkit::quoted_name(FAJLNEV), shown_output}),
             1);
  toolkit::IRASRANYIT(machine_.folder, KI, KINEV);
  convert_to_pages(BE, KI);
  toolkit::tell_early_text_end(con, BE);
  toolkit::LEZAR(BE);
  toolkit::LEZAR(KI);
  BILLENTYUREVAR(con);
  UJLAP_file(con, platform::tr_fill("Lapozott listázó program indítása a %s fájlhoz", {shown_output}), 1);
  BILLENTYUREVAR(con);
  // The lister's name as the program has always given it, blank and ".exe" included, which the
  // launcher drops; the file name is one argument, whatever it holds, and no shell sees it.
  return toolkit::list_output(machine_, "Leafview.exe ", KINEV);
}

int run(platform::Machine& machine) {
  Leafmake program(machine);
  return program.run();
}

}  // namespace leafmake
