/*
 * Drives one conversion from the question for a file to the listing of the result. The input is
 * opened and named first, since the output name and the screen titles derive from that name; the
 * coder then copies from BE to KI, and both are closed before the lister is started on the new
 * file. Key waits separate the screens.
 */
#include "runlength/runpack.h"

#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/language.h"
#include "runlength/run_coding.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/converter_input.h"
#include "toolkit/early_text_end.h"
#include "toolkit/file_names.h"
#include "toolkit/lister_start.h"
#include "toolkit/toolbox.h"
#include "toolkit/ujlap.h"

namespace runpack {

namespace {

// Texts of this program hold at most 255 characters; a longer join is cut.
std::string short_text(std::string text) {
  // Counted in bytes, and only the end is lost: a long file name can push the closing words off
  // the title.
  if (text.size() > 255) text.resize(255);
  return text;
}

constexpr std::string_view kEnding = ".fhk";

}  // namespace

int Runpack::run() {
  toolkit::UJLAP_file(con_, platform::tr("Futamhossz-kódolás"), 1);
  toolkit::ask_for_converter_input(machine_, BE, FAJLNEV, platform::tr("A tömörítendő fájl (Proba):"), kEnding);
  const std::string KINEV = toolkit::output_name(FAJLNEV, kEnding);
  toolkit::UJLAP_file(con_,
                      short_text(platform::tr_fill("%s fájl konverziója a tömör %s fájlba",
                                                   {toolkit::quoted_name(FAJLNEV), toolkit::quoted_name(KINEV)})),
                      1);
  toolkit::IRASRANYIT(machine_.folder, KI, KINEV);
  // The conversion message stays until a key is pressed.
  toolkit::UJLAP_file(con_, platform::tr("Futamhossz-kódolás után"), 0);
  // The coder leaves both files open, so BE can still be examined for where its text ended before
  // it is closed.
  runlength::Coder(BE, KI).run();
  toolkit::tell_early_text_end(con_, BE);
  toolkit::LEZAR(BE);
  // The lister reads this file by name, so it has to be complete by then.
  toolkit::LEZAR(KI);
  toolkit::BILLENTYUREVAR(con_);
  toolkit::UJLAP_file(con_,
                      short_text(platform::tr_fill("Futamhossz-kódolt fájlt listázó program indítása a %s fájlhoz",
                                                   {toolkit::quoted_name(KINEV)})),
                      1);
  toolkit::BILLENTYUREVAR(con_);
  // What starting the lister returns becomes this program's own result.
  return toolkit::list_output(machine_, "Runview.exe", KINEV);
}

int run(platform::Machine& machine) {
  Runpack program(machine);
  return program.run();
}

}  // namespace runpack
