#include "runlength/runview.h"

#include <utility>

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
constexpr std::uint8_t kLf = 10;
// A page holds 19 lines; the prefix of line 20 waits for the key.
constexpr std::int32_t kPageEnd = 20;
// Large enough that the writes cost little beside the decoding, small enough that a long line
// still appears as it is decoded.
constexpr std::size_t kPieceBytes = 4096;

bool ends_line(std::uint8_t byte) { return byte == kCr || byte == kLf; }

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

// A coded run of a line-end byte ends a line once after its token, as a lone CR or LF of the
// text would.
void Runview::show_token(bool more) {
  settle_cr(true);
  show_piece();
  con_.high_video();
  con_.write_char('"');
  con_.write_char(KAR);
  con_.write("\"x" + toolkit::SZOV_signed(FUTAMHOSSZ));
  con_.low_video();
  ++LAPSOR;
  if (ends_line(KAR)) {
    take(KAR, more);
  } else {
    turn_page_if_full(more);
  }
}

void Runview::show_run(bool more) {
  if (MOD == 'K') return show_token(more);
  if (FUTAMHOSSZ == 0) return;
  if (ends_line(KAR)) {
    for (std::int32_t i = 1; i <= FUTAMHOSSZ; ++i) take(KAR, i < FUTAMHOSSZ || more);
    return;
  }
  take(KAR, true);
  show(KAR, FUTAMHOSSZ - 1);
}

// CR LF, a lone LF and a lone CR each end a line, as the text files' rules read them; a CR is
// settled by the byte after it.
void Runview::take(std::uint8_t byte, bool more) {
  if (after_cr_) {
    after_cr_ = false;
    if (byte == kLf) return end_line(more);
    end_line(true);
  }
  if (byte == kCr && more) {
    after_cr_ = true;
  } else if (ends_line(byte)) {
    end_line(more);
  } else {
    show(byte);
  }
}

void Runview::settle_cr(bool more) {
  if (std::exchange(after_cr_, false)) end_line(more);
}

// The next line's prefix only when text follows, so the last line end opens no empty line.
void Runview::end_line(bool more) {
  show(kCr);
  ++LAPSOR;
  if (more) {
    show(kLf);
    show_piece();
    line_prefix();
  }
  turn_page_if_full(more);
}

// A token of a line-end byte in mode K counts twice and can step over line 20.
void Runview::turn_page_if_full(bool more) {
  if (LAPSOR < kPageEnd) return;
  show_piece();
  toolkit::BILLENTYUREVAR(con_);
  if (!more) return;
  ++LAPSZAM;
  new_page();
  LAPSOR = 1;
  line_prefix();
}

void Runview::list() {
  LAPSZAM = 1;
  new_page();
  JEL = toolkit::KARAKTEROLVAS(BE);
  LAPSOR = 1;
  line_prefix();
  after_cr_ = false;
  while (!toolkit::FAJLVEGE(BE)) {
    KAR = toolkit::KARAKTEROLVAS(BE);
    if (KAR == JEL) {
      // A run cut off by the end of the file gets the byte 26 that reading there delivers.
      FUTAMHOSSZ = toolkit::KARAKTEROLVAS(BE);
      KAR = toolkit::KARAKTEROLVAS(BE);
      show_run(!toolkit::FAJLVEGE(BE));
    } else {
      take(KAR, !toolkit::FAJLVEGE(BE));
    }
  }
  settle_cr(false);  // a CR before a last run of no bytes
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
