#include "pages/conversion.h"

#include <string>
#include <string_view>

#include "toolkit/toolbox.h"

namespace leafmake {
namespace {

constexpr std::int32_t kSzovegsorok = 20;
constexpr std::size_t kSorhatar = 77;
constexpr std::string_view kLapvege = "\f";
constexpr std::string_view kLapvegeParancs = "#12";

// SOR, KISOR, SZO and ELV of the converter: SOR views the input line held in `sor`.
struct Reflow {
  std::string sor;
  std::string_view SOR;
  std::string KISOR;
  std::string_view SZO;
  std::string_view ELV;
  TKepLap LAP;

  static bool is_page_end_command(std::string_view line) {
    BALROLVAG(line);
    JOBBROLVAG(line);
    return line == kLapvegeParancs;
  }

  // Whole words with the separators after each, while the line stays shorter than 77 before
  // the word's separators. A word of 77 or more that begins a line is placed all the same,
  // on a line of its own: the rule alone would never place it. The word is split off a copy
  // of the view and kept only when it fits, so each character is scanned once.
  void build_output_line() {
    KISOR.clear();
    while (!SOR.empty()) {
      std::string_view rest = SOR;
      SZOLEVALASZT(rest, SZO, ELV);
      if (!KISOR.empty() && KISOR.size() + SZO.size() >= kSorhatar) break;
      SOR = rest;
      HOZZAFUZ(KISOR, SZO, ELV);
    }
  }

  void reflow_line(platform::TextFile& KI) {
    while (!SOR.empty()) {
      if (LAPHOSSZ(LAP) == kSzovegsorok) {
        LAPBA(LAP, kLapvege);
        LAPKIIR(KI, LAP);
      }
      build_output_line();
      LAPBA(LAP, KISOR);
    }
  }

  void run(platform::TextFile& BE, platform::TextFile& KI) {
    LAPURIT(LAP);
    while (!toolkit::FAJLVEGE(BE)) {
      sor = toolkit::SOROLVAS(BE);
      SOR = sor;
      if (is_page_end_command(SOR)) {
        LAPBA(LAP, kLapvege);
        LAPKIIR(KI, LAP);
      } else {
        reflow_line(KI);
      }
    }
    LAPKIIR(KI, LAP);
  }
};

}  // namespace

void LAPKIIR(platform::TextFile& KI, TKepLap& P) {
  std::string S;
  for (std::int32_t DB = LAPHOSSZ(P); DB > 0; --DB) {
    LAPBOL(P, S);
    toolkit::SORIR(KI, S);
  }
}

void convert_to_pages(platform::TextFile& BE, platform::TextFile& KI) {
  Reflow reflow;
  reflow.run(BE, KI);
}

}  // namespace leafmake
