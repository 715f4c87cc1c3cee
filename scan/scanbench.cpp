#include "scan/scanbench.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/cp852.h"
#include "platform/language.h"
#include "platform/optimiser_barrier.h"
#include "platform/range_checked.h"
#include "platform/real_number.h"
#include "scan/inversions.h"
#include "scan/max_selection.h"
#include "scan/searches.h"
#include "tables/file_then_screen.h"
#include "toolkit/number_prompt.h"
#include "toolkit/text_attributes.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace scanbench {

using toolkit::UJLAP_bright;

namespace {

// Longest list that fits one screen: 19 lines of five items under the title.
constexpr std::uint32_t kLongestListing = 95;

// Blanks and tabs, as the number prompts skip them.
std::string_view without_blanks_around(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A real as a literal is written: an optional sign, digits, then optionally a point and digits,
// then optionally an exponent (e or E, an optional sign, digits). "5." and ".5" are no reals,
// nor are inf and nan; -0 is 0.
std::optional<double> parse_degree(std::string_view text) {
  std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t count = std::min(text.find_first_not_of("0123456789", at), text.size()) - at;
    at += count;
    return count > 0;
  };
  const auto next_is = [&](std::string_view any) { return at < text.size() && any.find(text[at]) != any.npos; };
  bool written = digits();
  if (written && next_is(".")) written = (++at, digits());
  if (written && next_is("eE")) {
    ++at;
    if (next_is("+-")) ++at;
    written = digits();
  }
  if (!written || at != text.size()) return std::nullopt;
  if (text.starts_with('+')) text.remove_prefix(1);
  const std::optional<double> value = platform::parse_real(text);
  if (!value) return std::nullopt;
  return *value + 0.0;
}

// The demonstrations as their titles name them, and the forms as their result lines do.
constexpr platform::Cp852Literal kLinearDecision = "Lineáris eldöntés";
constexpr platform::Cp852Literal kLinearSearch = "Lineáris keresés";
constexpr platform::Cp852Literal kLogarithmicDecision = "Logaritmikus eldöntés";
constexpr platform::Cp852Literal kMaximumSelection = "Maximumkiválasztás";
constexpr platform::Cp852Literal kSorts = "Maximumkiválasztásos rendezések";
constexpr platform::Cp852Literal kSort = "Maximumkiválasztásos rendezés";
constexpr platform::Cp852Literal kByIteration = "Iterációval";
constexpr platform::Cp852Literal kByRecursion = "Rekurzióval";
constexpr platform::Cp852Literal kIterativeSorting = "Iteratív rendezés ... ";
constexpr platform::Cp852Literal kRecursiveSorting = "Rekurzív rendezés ... ";
constexpr platform::Cp852Literal kIterativeResult = "Eredmény -- Iteráció";
constexpr platform::Cp852Literal kRecursiveResult = "Eredmény -- Rekurzió";

std::string result_label(platform::Cp852Literal by) { return platform::tr(by) + ": "; }

}  // namespace

std::string sort_title(std::uint32_t N, std::uint64_t INVSZAM) {
  return platform::tr_fill("%s (N:%s,invSzám:%s,rendFok:%s%).",
                           {platform::tr(kSort), std::to_string(N), std::to_string(INVSZAM),
                            order_degree_text(N, INVSZAM)});
}

void Scanbench::SOROZATKESZIT() {
  for (;;) {
    con_.write("\n\r" + platform::tr("Sorozathossz") + " [11..");
    con_.write_uint(longest_);
    con_.write("]:");
    if (longest_ < MAXN) write_under_prompt(platform::tr(longest_note_));
    const auto value = toolkit::parse_unsigned(con_.read_token());
    con_.discard_line();
    if (value && *value >= 11 && *value <= longest_) {
      N = static_cast<std::uint32_t>(*value);
      break;
    }
  }
  NSZOV = std::to_string(N);
  build_ascending(random_, seq.X, N);
  X0 = seq.X;
}

// On the line under the cursor's, which the answer's line end then moves to; the cursor stays.
void Scanbench::write_under_prompt(std::string_view text) {
  const int x = con_.where_x();
  con_.write("\n\r");
  con_.write(text);
  con_.go_to(x, con_.where_y() - 1);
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
  con_.write(platform::tr("Space-re tovább."));
  BILL = static_cast<std::uint8_t>(con_.read_key());
}

void Scanbench::KEVERES() {
  for (;;) {
    con_.write("\n\r");
    con_.write(platform::tr("Rendezetlenségi fok (0..1; ajánlott:"));
    con_.write_fixed(1.0 / N, 6, 5);
    con_.write("):");
    const std::string line = con_.read_text_line();
    const std::string_view answer = without_blanks_around(line);
    const std::optional<double> degree = answer.empty() ? 1.0 / N : parse_degree(answer);
    if (degree && *degree >= 0 && *degree <= 1) {
      FOK = *degree;
      pass_.degree = FOK;
      break;
    }
  }
  con_.write("\n\r");
  con_.write(platform::tr("Keverés..."));
  mix(random_, seq.X, N, FOK);
  INVSZAM = count_inversions(std::span<const std::int32_t>(&seq.X[1], N), merge_scratch_);
  X0 = seq.X;
  con_.writeln("OK.");
}

void Scanbench::KERESETTVALASZT(std::int32_t& sought) {
  con_.writeln();
  con_.write(platform::tr("A keresettet megtaláljuk?"));
  BILL = static_cast<std::uint8_t>(con_.read_key());
  // Enter, a line feed or Backspace shown as typed would move the cursor over the question.
  if (BILL != 13 && BILL != 10 && BILL != 8) con_.write_char(BILL);
  const std::uint32_t k = 1 + random_.below(N / 3);
  con_.write(platform::tr("  Mit:"));
  // i for igen, or the English prompt's y for yes; no Hungarian answer is a y.
  pass_.sought_present = BILL == 'i' || BILL == 'I' || BILL == 'y' || BILL == 'Y';
  if (*pass_.sought_present) {
    sought = seq.X[k];
    con_.write_int(sought);
    con_.write(platform::tr(", sorszáma:"));
    con_.write_uint(k);
    con_.writeln(".");
  } else {
    sought = seq.X[k] + 1;
    con_.write_int(sought);
    con_.write("=X(");
    con_.write_uint(k);
    con_.writeln(")+1");
  }
  pass_.sought = sought;
}

void Scanbench::KILEPKERDES(std::uint8_t& key) {
  con_.go_to(35, 25);
  toolkit::high_intensity(con_);
  con_.write(platform::tr("Space-re kilép."));
  key = static_cast<std::uint8_t>(con_.read_key());
  toolkit::normal_intensity(con_);
}

template <class Result, class Iterative, class Recursive, class... Args>
void Scanbench::measure_both(Result& result, ResultText result_text, Iterative iterative, Recursive recursive,
                             Args... args) {
  show(measure(kByIteration, result, result_text, iterative, args...));
  show(measure(kByRecursion, result, result_text, recursive, args...));
}

template <class Result, class Form, class... Args>
MeasuredForm Scanbench::measure(platform::Cp852Literal by, Result& result, ResultText result_text, Form form,
                                Args... args) {
  toolkit::FormTiming timing{};
  toolkit::measure_unstopped(stopwatch_, [&] {
    seq.CIKLUSSZAM = 0;  // this program's stopwatch start zeroes the loop counter
    timing = toolkit::time_form(stopwatch_, EDDIG, result, form, args...);
  });
  return {by, (this->*result_text)(), tables::RunTime(timing.hundredths_per_run),
          static_cast<double>(seq.CIKLUSSZAM) / static_cast<double>(timing.runs)};
}

std::string Scanbench::truth_text() const { return VAN ? "TRUE" : "FALSE"; }
std::string Scanbench::search_text() const {
  return truth_text() + platform::tr(" sorszám:") + std::to_string(SORSZAM);
}
std::string Scanbench::position_text() const { return std::to_string(SORSZAM); }

void Scanbench::show(const MeasuredForm& form) {
  tables::file_then_screen([&] { rows_.add(demonstration_, pass_, N, form); }, [&] { write_result(form); });
}

void Scanbench::write_result(const MeasuredForm& form) {
  con_.write(result_label(form.by));
  con_.writeln(form.result);
  write_time_line(form);
}

void Scanbench::write_time_line(const MeasuredForm& form) {
  con_.write(platform::tr("  Ideje:"));
  con_.write_fixed(form.time.hundredths(), 8, 5);
  con_.write(platform::tr("    CiklusSzám:"));
  con_.write_fixed(form.loops, 6, 0);
  con_.writeln();
}

void Scanbench::new_pass(platform::Cp852Literal demonstration) {
  demonstration_ = demonstration.utf8();
  UJLAP_bright(con_, platform::tr(demonstration) + " (N:" + NSZOV + ").");
}

void Scanbench::start_search(platform::Cp852Literal demonstration) {
  new_pass(demonstration);
  KERESETTVALASZT(seq.KERESETT);
}

// The forms take the sequence through a pointer, so that the barrier on the arguments
// makes every run read the array afresh.

void Scanbench::linear_decision() {
  start_search(kLinearDecision);
  measure_both(
      VAN, &Scanbench::truth_text, [](Sequence* s, std::uint32_t n) { return LINELDITE(*s, n); },
      [](Sequence* s, std::uint32_t n) { return LINELDREK(*s, n); }, &seq, N);
}

void Scanbench::linear_search() {
  start_search(kLinearSearch);
  measure_both(
      VAN, &Scanbench::search_text,
      [this](Sequence* s, std::uint32_t n) {
        bool found = false;
        LINKERITE(*s, n, found, SORSZAM);
        return found;
      },
      [this](Sequence* s, std::uint32_t n) {
        bool found = false;
        LINKERREK(*s, n, found, SORSZAM);
        return found;
      },
      &seq, N);
}

void Scanbench::logarithmic_decision() {
  start_search(kLogarithmicDecision);
  measure_both(
      VAN, &Scanbench::truth_text, [](Sequence* s, std::uint32_t e, std::uint32_t u) { return LOGELDITE(*s, e, u); },
      [](Sequence* s, std::uint32_t e, std::uint32_t u) { return LOGELDREK(*s, e, u); }, &seq, std::uint32_t{1}, N);
}

void Scanbench::maximum_selection() {
  new_pass(kMaximumSelection);
  KEVERES();
  measure_both(
      SORSZAM, &Scanbench::position_text, [](Sequence* s, std::uint32_t n) { return MAXKIVITE(*s, n); },
      [](Sequence* s, std::uint32_t n) { return MAXKIVREK(*s, n); }, &seq, N);
}

MeasuredForm Scanbench::measure_sort(const SortForm& form, const std::string& pass_title) {
  const SortRuns sorting = time_sort(platform::tr(form.running), form.sort);
  list_when_short(platform::tr(form.sorted), pass_title);
  const std::uint32_t copying = time_copies(sorting.runs);
  // A calibration longer than the sorting runs shows as a negative time.
  const double runs = static_cast<double>(sorting.runs);
  MeasuredForm measured{form.by, "",
                        tables::RunTime(static_cast<double>(std::int64_t{sorting.duration} - std::int64_t{copying}) /
                                        runs),
                        static_cast<double>(sorting.loops) / runs};
  rows_.add(demonstration_, pass_, N, measured, INVSZAM);
  return measured;
}

Scanbench::SortRuns Scanbench::time_sort(std::string_view label, void (*sort)(Sequence&, std::uint32_t)) {
  // The line end and the label right-aligned in 50 columns: blanks, then the label below.
  const std::string text = "\n\r" + std::string(label);
  con_.write(std::string(50 - text.size(), ' ') + text);
  std::uint64_t runs = 0;
  toolkit::measure_unstopped(stopwatch_, [&] {
    seq.CIKLUSSZAM = 0;
    runs = toolkit::time_runs(stopwatch_, EDDIG, [&] {
      seq.X = X0;  // every run sorts the same mixed sequence
      sort(seq, N);
      platform::clobber_memory(&seq);
    });
  });
  con_.writeln("OK.");
  return {runs, platform::narrow<std::uint32_t>(stopwatch_.IDOTARTAM), seq.CIKLUSSZAM};
}

// Exactly as many restoring copies as the sort made, so that their cost can be subtracted.
// Out of line, as every timing loop (toolkit/timing_loop.h).
[[gnu::noinline]] std::uint32_t Scanbench::time_copies(std::uint64_t runs) {
  toolkit::measure_unstopped(stopwatch_, [&] {
    stopwatch_.MERESINDULJ();
    for (std::uint64_t i = 0; i < runs; ++i) {
      seq.X = X0;
      platform::clobber_memory(&seq);
    }
    stopwatch_.MERESALLJ();
  });
  return platform::narrow<std::uint32_t>(stopwatch_.IDOTARTAM);
}

void Scanbench::list_when_short(std::string_view listing_title, const std::string& pass_title) {
  if (N > kLongestListing) return;
  SOROZATKIIR(listing_title);
  UJLAP_bright(con_, pass_title);
}

void Scanbench::maximum_selection_sorts() {
  UJLAP_bright(con_, platform::tr(kSorts) + " (N:" + NSZOV + ").");
  KEVERES();
  demonstration_ = kSort.utf8();
  const std::string title = sort_title(N, INVSZAM);
  UJLAP_bright(con_, title);
  list_when_short(platform::tr("A kevert sorozat"), title);
  constexpr SortForm forms[] = {
      {kByIteration, kIterativeSorting, kIterativeResult, MAXRENDITE},
      {kByRecursion, kRecursiveSorting, kRecursiveResult, MAXRENDREK},
  };
  std::vector<MeasuredForm> sorts;
  for (const SortForm& form : forms) sorts.push_back(measure_sort(form, title));
  con_.write("\n\r");
  for (const MeasuredForm& sort : sorts) {
    con_.writeln(result_label(sort.by));
    write_time_line(sort);
  }
}

void Scanbench::until_space(void (Scanbench::*pass)()) {
  std::uint32_t passes = 0;
  do {
    pass_ = Pass{};
    pass_.number = ++passes;
    (this->*pass)();
    KILEPKERDES(BILL);
  } while (BILL != ' ');
}

int Scanbench::run() {
  UJLAP_bright(con_, platform::tr("Iteráció - rekurzió."));
  SOROZATKESZIT();
  SOROZATKIIR(platform::tr("A sorozat"));
  // The searches run on the ascending sequence; the first mixing is that of demonstration 4.
  until_space(&Scanbench::linear_decision);
  until_space(&Scanbench::linear_search);
  until_space(&Scanbench::logarithmic_decision);
  until_space(&Scanbench::maximum_selection);
  until_space(&Scanbench::maximum_selection_sorts);
  rows_.close();
  con_.writeln();
  return 0;
}

int run(platform::Machine& machine) {
  // Four arrays of MAXN elements: on the heap, the stack is for the recursions.
  auto program = std::make_unique<Scanbench>(machine);
  // Before the title, so that a name that cannot be created stops the program before it asks anything.
  if (const std::string csv = machine.file("--csv"); !csv.empty()) program->write_rows_to(machine.folder, csv);
  return program->run();
}

}  // namespace scanbench
