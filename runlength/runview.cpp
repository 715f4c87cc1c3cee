#include "runlength/runview.h"

#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/file_names.h"
#include "toolkit/listazandofajl.h"
#include "toolkit/szov.h"
#include "toolkit/toolbox.h"
#include "toolkit/ujlap.h"

namespace runview {

namespace {

constexpr std::uint8_t kCr = 13;
// A page holds 19 lines; the prefix of line 20 waits for the key.
constexpr std::int32_t kPageEnd = 20;
// Large enough that the writes cost little beside the decoding, small enough that a long line
// still appears as it is decoded.
constexpr std::size_t kPieceBytes = 4096;

}  // namespace

std::string NAGYBETUS(std::string_view S) {
  std::string capitals(S);
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return capitals;
}

void Runview::ask_for_mode() {
  do {
    con_.write(platform::tr("Listázás-mód (K[ódolt]/N[ormál]):"));
    const int key = con_.read_key();
    // A cursor or function key is one key: its second code is no letter typed.
    if (key == 0) con_.read_key();
    MOD = static_cast<std::uint8_t>(NAGYBETUS(std::string(1, static_cast<char>(key))).front());
    // The English prompt's C[oded] is the coded mode too; no Hungarian answer is a C.
    if (MOD == 'C') MOD = 'K';
  } while (MOD != 'K' && MOD != 'N');
}

void Runview::new_page() { toolkit::UJLAP_file(con_, toolkit::page_title(FAJLNEV, LAPSZAM), 1); }

void Runview::line_prefix() {
  con_.write_int(LAPSOR, 3);
  con_.write_char('|');
}

void Runview::show(std::uint8_t byte, std::int32_t times) {
  piece_.append(static_cast<std::size_t>(times), static_cast<char>(byte));
  if (piece_.size() >= kPieceBytes) show_piece();
}

void Runview::show_piece() {
  if (piece_.empty()) return;
  con_.write(piece_);
  piece_.clear();
}

void Runview::show_run() {
  if (MOD == 'K') {
    show_piece();
    con_.high_video();
    con_.write_char('"');
    con_.write_char(KAR);
    con_.write("\"x" + toolkit::SZOV_signed(FUTAMHOSSZ));
    con_.low_video();
    ++LAPSOR;
  } else {
    show(KAR, FUTAMHOSSZ);
  }
}

void Runview::list() {
  LAPSZAM = 1;
  new_page();
  JEL = toolkit::KARAKTEROLVAS(BE);
  LAPSOR = 1;
  line_prefix();
  while (!toolkit::FAJLVEGE(BE)) {
    KAR = toolkit::KARAKTEROLVAS(BE);
    if (KAR == JEL) {
      // A run cut off by the end of the file gets the byte 26 that reading there delivers.
      FUTAMHOSSZ = toolkit::KARAKTEROLVAS(BE);
      KAR = toolkit::KARAKTEROLVAS(BE);
      show_run();
    } else {
      show(KAR);
    }
    if (KAR == kCr) {
      KAR = toolkit::KARAKTEROLVAS(BE);  // taken for the LF of a CR LF line end
      ++LAPSOR;
      if (!toolkit::FAJLVEGE(BE)) {
        show(KAR);
        show_piece();
        line_prefix();
      }
    }
    // A coded run of CR bytes in mode K counts twice and can step over line 20.
    if (LAPSOR >= kPageEnd) {
      show_piece();
      toolkit::BILLENTYUREVAR(con_);
      if (!toolkit::FAJLVEGE(BE)) {
        ++LAPSZAM;
        new_page();
        LAPSOR = 1;
        line_prefix();
      }
    }
  }
  show_piece();
  toolkit::LEZAR(BE);
  con_.writeln();
}

int Runview::run() {
  toolkit::UJLAP_file(con_, platform::tr("Futamhossz-kódolt fájl-listázás"), 1);
  toolkit::LISTAZANDOFAJL(machine_, BE, FAJLNEV, platform::tr("Listázandó fájl (_.fhk):"), "_.fhk");
  ask_for_mode();
  list();
  return 0;
}

int run(platform::Machine& machine) {
  Runview program(machine);
  return program.run();
}

}  // namespace runview
