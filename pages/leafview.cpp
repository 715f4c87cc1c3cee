#include "pages/leafview.h"

#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/file_names.h"
#include "toolkit/listazandofajl.h"
#include "toolkit/toolbox.h"
#include "toolkit/ujlap.h"

namespace leafview {

namespace {
constexpr std::uint8_t kFormFeed = '\f';
}  // namespace

void Leafview::new_page() { toolkit::UJLAP_file(machine_.console, toolkit::page_title(FAJLNEV, LAPSZAM), 1); }

int Leafview::run() {
  platform::Console& con = machine_.console;
  toolkit::UJLAP_file(con, platform::tr("Fájl-listázás"), 1);
  toolkit::LISTAZANDOFAJL(machine_, BE, FAJLNEV, platform::tr("Listázandó fájl (_.page):"), "_.page");
  LAPSOR = 0;
  LAPSZAM = 1;
  new_page();
  while (!toolkit::FAJLVEGE(BE)) {
    ++LAPSOR;
    con.write_int(LAPSOR, 3);
    con.write("|");
    // The line is shown as it is read, so a line of any length takes no more memory than a
    // piece of it.
    LAPVEGE = false;
    toolkit::SOROLVAS_DARABONKENT(BE, [&](std::string_view SOR) {
      if (!SOR.empty()) LAPVEGE = toolkit::UTOLSO(SOR) == kFormFeed;
      con.write(SOR);
    });
    con.writeln();
    if (LAPVEGE) {
      toolkit::BILLENTYUREVAR(con);
      if (!toolkit::FAJLVEGE(BE)) {
        LAPSOR = 0;
        ++LAPSZAM;
        new_page();
      }
    }
  }
  toolkit::LEZAR(BE);
  return 0;
}

int run(platform::Machine& machine) {
  Leafview program(machine);
  return program.run();
}

}  // namespace leafview
