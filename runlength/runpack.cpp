#include "runlength/runpack.h"

#include "platform/console.h"
#include "platform/cp852.h"
#include "runlength/run_coding.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/toolbox.h"
#include "toolkit/typed_file_name.h"
#include "toolkit/ujlap.h"

namespace runlength {

using platform::to_cp852;
using namespace toolkit;

namespace {

// Texts of this program hold at most 255 characters; a longer join is cut.
std::string short_text(std::string text) {
  if (text.size() > 255) text.resize(255);
  return text;
}

std::string quoted(const std::string& name) { return '"' + platform::utf8_to_cp852(name) + '"'; }

}  // namespace

void Runpack::ask_for_input() {
  do {
    con_.write(to_cp852("A tömörítendő fájl (Proba):"));
    FAJLNEV = typed_file_name(con_);
    if (FAJLNEV.empty()) FAJLNEV = "Proba";
  } while (!OLVASASRANYIT(machine_.folder, BE, FAJLNEV));
}

int Runpack::run() {
  file_form::UJLAP(con_, to_cp852("Futamhossz-kódolás"), 1);
  ask_for_input();
  const std::string KINEV = platform::file_system_name(FAJLNEV + ".fhk");
  file_form::UJLAP(con_, short_text(quoted(FAJLNEV) + to_cp852(" fájl konverziója a tömör ") + quoted(KINEV) + to_cp852(" fájlba")), 1);
  // A name of 255 characters stays itself once ".fhk" is appended and cut: creating it would
  // empty the input.
  if (KINEV == platform::file_system_name(FAJLNEV)) platform::runtime_error(platform::file_error::kAccessDenied);
  IRASRANYIT(machine_.folder, KI, KINEV);
  // The conversion message stays until a key is pressed.
  file_form::UJLAP(con_, to_cp852("Futamhossz-kódolás után"), 0);
  Coder(BE, KI).run();
  LEZAR(BE);
  LEZAR(KI);
  BILLENTYUREVAR(con_);
  file_form::UJLAP(con_, short_text(to_cp852("Futamhossz-kódolt fájlt listázó program indítása a ") + quoted(KINEV) + to_cp852(" fájlhoz")), 1);
  BILLENTYUREVAR(con_);
  machine_.launcher.run_and_wait("Runview.exe", {KINEV});
  BILLENTYUREVAR(con_);
  return 0;
}

int run_runpack(platform::Machine& machine) {
  Runpack program(machine);
  return program.run();
}

}  // namespace runlength
