#include "runlength/runpack.h"

#include "platform/console.h"
#include "platform/cp852.h"
#include "runlength/run_coding.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/converter_input.h"
#include "toolkit/file_names.h"
#include "toolkit/toolbox.h"
#include "toolkit/ujlap.h"

namespace runpack {

using platform::to_cp852;
namespace {

// Texts of this program hold at most 255 characters; a longer join is cut.
std::string short_text(std::string text) {
  if (text.size() > 255) text.resize(255);
  return text;
}

constexpr std::string_view kEnding = ".fhk";

}  // namespace

int Runpack::run() {
  toolkit::file_form::UJLAP(con_, to_cp852("Futamhossz-kódolás"), 1);
  toolkit::ask_for_converter_input(machine_, BE, FAJLNEV, to_cp852("A tömörítendő fájl (Proba):"), kEnding);
  const std::string KINEV = toolkit::output_name(FAJLNEV, kEnding);
  toolkit::file_form::UJLAP(con_,
                            short_text(toolkit::quoted_name(FAJLNEV) + to_cp852(" fájl konverziója a tömör ") +
                                       toolkit::quoted_name(KINEV) + to_cp852(" fájlba")),
                            1);
  toolkit::IRASRANYIT(machine_.folder, KI, KINEV);
  // The conversion message stays until a key is pressed.
  toolkit::file_form::UJLAP(con_, to_cp852("Futamhossz-kódolás után"), 0);
  runlength::Coder(BE, KI).run();
  toolkit::LEZAR(BE);
  toolkit::LEZAR(KI);
  toolkit::BILLENTYUREVAR(con_);
  toolkit::file_form::UJLAP(con_,
                            short_text(to_cp852("Futamhossz-kódolt fájlt listázó program indítása a ") +
                                       toolkit::quoted_name(KINEV) + to_cp852(" fájlhoz")),
                            1);
  toolkit::BILLENTYUREVAR(con_);
  machine_.launcher.run_and_wait("Runview.exe", {KINEV});
  toolkit::BILLENTYUREVAR(con_);
  return 0;
}

int run(platform::Machine& machine) {
  Runpack program(machine);
  return program.run();
}

}  // namespace runpack
