#include "scan/scanbench.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "platform/cp852.h"
#include "platform/optimiser_barrier.h"
#include "platform/range_checked.h"
#include "scan/inversions.h"
#include "scan/max_selection.h"
#include "scan/searches.h"
#include "toolkit/number_prompt.h"
#include "toolkit/text_attributes.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace scanbench {

using platform::to_cp852;
using toolkit::bright::UJLAP;

namespace {

// Longest list that fits one screen: 19 lines of five items under the title.
constexpr std::uint32_t kLongestListing = 95;

std::string_view without_blanks_around(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A real in decimal notation with a point, an optional sign and exponent.
std::optional<double> parse_degree(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string by_iteration() { return to_cp852("Iterációval: "); }
std::string by_recursion() { return to_cp852("Rekurzióval: "); }

}  // namespace

std::string sort_title(std::uint32_t N, std::uint64_t INVSZAM) {
  const double RENDFOK = static_cast<double>(INVSZAM) * 200 / N / (N - 1);
  char RENDFOKSZOV[32];
  std::snprintf(RENDFOKSZOV, sizeof RENDFOKSZOV, "%3.1f", RENDFOK);
  return to_cp852("Maximumkiválasztásos rendezés (N:") + std::to_string(N) + to_cp852(",invSzám:") +
         std::to_string(INVSZAM) + ",rendFok:" + RENDFOKSZOV + "%).";
}

void Scanbench::SOROZATKESZIT() {
  for (;;) {
    con_.write("\n\rSorozathossz [11..");
    con_.write_uint(MAXN);
    con_.write("]:");
    const auto value = toolkit::parse_unsigned(con_.read_token());
    con_.discard_line();
    if (value && *value >= 11 && *value <= MAXN) {
      N = static_cast<std::uint32_t>(*value);
      break;
    }
  }
  NSZOV = std::to_string(N);
  build_ascending(random_, seq.X, N);
  X0 = seq.X;
}

void Scanbench::SOROZATKIIR(std::string_view title) {
  con_.write("\n\r");
  toolkit::write_centred(con_, title);
  con_.writeln();
  if (N > kLongestListing) return;
  for (std::uint32_t i = 1; i <= N; ++i) {
    con_.write_uint(i, 6);
    con_.write(".:");
    toolkit::high_intensity(con_);
    con_.write_int(seq.X[i], 8);
    toolkit::normal_intensity(con_);
  }
  con_.go_to(35, 25);
  con_.write(to_cp852("Space-re tovább."));
  BILL = static_cast<std::uint8_t>(con_.read_key());
}

void Scanbench::KEVERES() {
  for (;;) {
    con_.write("\n\r");
    con_.write(to_cp852("Rendezetlenségi fok (0..1; ajánlott:"));
    con_.write_fixed(1.0 / N, 6, 5);
    con_.write("):");
    const std::string line = con_.read_text_line();
    const std::string_view answer = without_blanks_around(line);
    const std::optional<double> degree = answer.empty() ? 1.0 / N : parse_degree(answer);
    if (degree && *degree >= 0 && *degree <= 1) {
      FOK = *degree;
      break;
    }
  }
  con_.write("\n\r");
  con_.write(to_cp852("Keverés..."));
  mix(random_, seq.X, N, FOK);
  INVSZAM = count_inversions(std::span<const std::int32_t>(&seq.X[1], N), merge_scratch_);
  X0 = seq.X;
  con_.writeln("OK.");
}

void Scanbench::KERESETTVALASZT(std::int32_t& sought) {
  con_.writeln();
  con_.write(to_cp852("A keresettet megtaláljuk?"));
  BILL = static_cast<std::uint8_t>(con_.read_key());
  // Enter, a line feed or Backspace shown as typed would move the cursor over the question.
  if (BILL != 13 && BILL != 10 && BILL != 8) con_.write_char(BILL);
  const std::uint32_t k = 1 + random_.below(N / 3);
  con_.write("  Mit:");
  if (BILL == 'i' || BILL == 'I') {
    sought = seq.X[k];
    con_.write_int(sought);
    con_.write(to_cp852(", sorszáma:"));
    con_.write_uint(k);
    con_.writeln(".");
  } else {
    sought = seq.X[k] + 1;
    con_.write_int(sought);
    con_.write("=X(");
    con_.write_uint(k);
    con_.writeln(")+1");
  }
}

void Scanbench::KILEPKERDES(std::uint8_t& key) {
  con_.go_to(35, 25);
  toolkit::high_intensity(con_);
  con_.write(to_cp852("Space-re kilép."));
  key = static_cast<std::uint8_t>(con_.read_key());
  toolkit::normal_intensity(con_);
}

template <class Result, class Form, class... Args>
void Scanbench::measure(std::string_view by, Result& result, std::string (Scanbench::*result_text)() const, Form form,
                        Args... args) {
  seq.CIKLUSSZAM = 0;  // this program's stopwatch start zeroes the loop counter
  const toolkit::FormTiming timing = toolkit::time_form(stopwatch_, EDDIG, result, form, args...);
  ISMDB = timing.runs;
  con_.write(by);
  con_.writeln((this->*result_text)());
  write_time_line(timing.hundredths_per_run, static_cast<double>(seq.CIKLUSSZAM) / static_cast<double>(ISMDB));
}

std::string Scanbench::truth_text() const { return VAN ? "TRUE" : "FALSE"; }
std::string Scanbench::search_text() const { return truth_text() + to_cp852(" sorszám:") + std::to_string(SORSZAM); }
std::string Scanbench::position_text() const { return std::to_string(SORSZAM); }

void Scanbench::write_time_line(double hundredths, double loops) {
  con_.write("  Ideje:");
  con_.write_fixed(hundredths, 8, 5);
  con_.write(to_cp852("    CiklusSzám:"));
  con_.write_fixed(loops, 6, 0);
  con_.writeln();
}

void Scanbench::start_search(std::string_view label) {
  UJLAP(con_, std::string(label) + NSZOV + ").");
  KERESETTVALASZT(seq.KERESETT);
}

// The forms take the sequence through a pointer, so that the barrier on the arguments
// makes every run read the array afresh.

void Scanbench::linear_decision() {
  start_search(to_cp852("Lineáris eldöntés (N:"));
  measure(by_iteration(), VAN, &Scanbench::truth_text, [](Sequence* s, std::uint32_t n) { return LINELDITE(*s, n); },
          &seq, N);
  measure(by_recursion(), VAN, &Scanbench::truth_text, [](Sequence* s, std::uint32_t n) { return LINELDREK(*s, n); },
          &seq, N);
}

void Scanbench::linear_search() {
  start_search(to_cp852("Lineáris keresés (N:"));
  measure(
      by_iteration(), VAN, &Scanbench::search_text,
      [this](Sequence* s, std::uint32_t n) {
        bool found = false;
        LINKERITE(*s, n, found, SORSZAM);
        return found;
      },
      &seq, N);
  measure(
      by_recursion(), VAN, &Scanbench::search_text,
      [this](Sequence* s, std::uint32_t n) {
        bool found = false;
        LINKERREK(*s, n, found, SORSZAM);
        return found;
      },
      &seq, N);
}

void Scanbench::logarithmic_decision() {
  start_search(to_cp852("Logaritmikus eldöntés (N:"));
  measure(
      by_iteration(), VAN, &Scanbench::truth_text,
      [](Sequence* s, std::uint32_t e, std::uint32_t u) { return LOGELDITE(*s, e, u); }, &seq, std::uint32_t{1}, N);
  measure(
      by_recursion(), VAN, &Scanbench::truth_text,
      [](Sequence* s, std::uint32_t e, std::uint32_t u) { return LOGELDREK(*s, e, u); }, &seq, std::uint32_t{1}, N);
}

void Scanbench::maximum_selection() {
  UJLAP(con_, to_cp852("Maximumkiválasztás (N:") + NSZOV + ").");
  KEVERES();
  measure(by_iteration(), SORSZAM, &Scanbench::position_text,
          [](Sequence* s, std::uint32_t n) { return MAXKIVITE(*s, n); }, &seq, N);
  measure(by_recursion(), SORSZAM, &Scanbench::position_text,
          [](Sequence* s, std::uint32_t n) { return MAXKIVREK(*s, n); }, &seq, N);
}

void Scanbench::time_sort(std::string_view label, void (*sort)(Sequence&, std::uint32_t), std::uint64_t& runs,
                          std::uint32_t& duration, std::uint64_t& loops) {
  // The line end and the label right-aligned in 50 columns: blanks, then the label below.
  const std::string text = "\n\r" + std::string(label);
  con_.write(std::string(50 - text.size(), ' ') + text);
  seq.CIKLUSSZAM = 0;
  runs = toolkit::time_runs(stopwatch_, EDDIG, [&] {
    seq.X = X0;  // every run sorts the same mixed sequence
    sort(seq, N);
    platform::touch(&seq);
  });
  con_.writeln("OK.");
  duration = platform::narrow<std::uint32_t>(stopwatch_.IDOTARTAM);
  loops = seq.CIKLUSSZAM;
}

// Exactly as many restoring copies as the sort made, so that their cost can be subtracted.
void Scanbench::time_copies(std::uint64_t runs, std::uint32_t& copying) {
  stopwatch_.MERESINDULJ();
  for (std::uint64_t i = 0; i < runs; ++i) {
    seq.X = X0;
    platform::touch(&seq);
  }
  stopwatch_.MERESALLJ();
  copying = platform::narrow<std::uint32_t>(stopwatch_.IDOTARTAM);
}

void Scanbench::list_when_short(std::string_view listing_title, const std::string& pass_title) {
  if (N > kLongestListing) return;
  SOROZATKIIR(listing_title);
  UJLAP(con_, pass_title);
}

void Scanbench::maximum_selection_sorts() {
  UJLAP(con_, to_cp852("Maximumkiválasztásos rendezések (N:") + NSZOV + ").");
  KEVERES();
  const std::string title = sort_title(N, INVSZAM);
  UJLAP(con_, title);
  list_when_short(to_cp852("A kevert sorozat"), title);
  time_sort(to_cp852("Iteratív rendezés ... "), MAXRENDITE, ISMDB1, RENDIDO1, RENDCIKLUS1);
  list_when_short(to_cp852("Eredmény -- Iteráció"), title);
  time_copies(ISMDB1, MASOLIDO1);
  time_sort(to_cp852("Rekurzív rendezés ... "), MAXRENDREK, ISMDB2, RENDIDO2, RENDCIKLUS2);
  list_when_short(to_cp852("Eredmény -- Rekurzió"), title);
  time_copies(ISMDB2, MASOLIDO2);
  // A calibration longer than the sorting runs shows as a negative time.
  auto per_run = [](std::uint32_t sorting, std::uint32_t copying, std::uint64_t runs) {
    return static_cast<double>(std::int64_t{sorting} - std::int64_t{copying}) / static_cast<double>(runs);
  };
  con_.write("\n\r");
  con_.writeln(by_iteration());
  write_time_line(per_run(RENDIDO1, MASOLIDO1, ISMDB1), static_cast<double>(RENDCIKLUS1) / static_cast<double>(ISMDB1));
  con_.writeln(by_recursion());
  write_time_line(per_run(RENDIDO2, MASOLIDO2, ISMDB2), static_cast<double>(RENDCIKLUS2) / static_cast<double>(ISMDB2));
}

void Scanbench::until_space(void (Scanbench::*pass)()) {
  do {
    (this->*pass)();
    KILEPKERDES(BILL);
  } while (BILL != ' ');
}

int Scanbench::run() {
  UJLAP(con_, to_cp852("Iteráció - rekurzió."));
  SOROZATKESZIT();
  SOROZATKIIR("A sorozat");
  // The searches run on the ascending sequence; the first mixing is that of demonstration 4.
  until_space(&Scanbench::linear_decision);
  until_space(&Scanbench::linear_search);
  until_space(&Scanbench::logarithmic_decision);
  until_space(&Scanbench::maximum_selection);
  until_space(&Scanbench::maximum_selection_sorts);
  con_.writeln();
  return 0;
}

int run(platform::Machine& machine) {
  // Four arrays of MAXN elements: on the heap, the stack is for the recursions.
  auto program = std::make_unique<Scanbench>(machine.console, machine.clock, machine.random);
  return program->run();
}

}  // namespace scanbench
