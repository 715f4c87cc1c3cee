#pragma once
// The search and sort demonstrator: one sequence, five demonstrations of an iterative and a
// recursive form side by side (linear decision, linear search, logarithmic decision,
// maximum selection, maximum-selection sort), each with its result, the time of one run and
// the loop count of one run, repeated until Space. Each measured form can also go to a CSV
// file as a row, as soon as it is measured.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "platform/random.h"
#include "scan/csv_rows.h"
#include "scan/sequence.h"
#include "toolkit/stopwatch.h"

namespace scanbench {

// The option that names the CSV file of the measured rows.
inline const std::vector<std::string_view> kFileOptions = {"--csv"};
// Hundredths of a second that each form is repeated at least.
constexpr std::uint32_t EDDIG = 100;

// "Maximumkiválasztásos rendezés (N:50,invSzám:612,rendFok:50.0%)." and the like: the
// title of a sorting pass.
std::string sort_title(std::uint32_t N, std::uint64_t INVSZAM);

class Scanbench {
 public:
  explicit Scanbench(platform::Machine& machine)
      : con_(machine.console),
        random_(machine.random),
        stopwatch_(machine.clock),
        longest_(std::min(MAXN, std::max(machine.deepest_recursion, 1u) - 1)),
        longest_note_(machine.deepest_recursion_note) {}
  int run();

  // Creates the CSV file that every measured form then goes to, a header row first. A failure
  // here or at a later row is an error stop.
  void write_rows_to(platform::Folder& folder, const std::string& name) { rows_.create(folder, name); }

  // Asks for the length until it lies in 11..MAXN, or below where the stack holds fewer
  // nested calls than the recursive forms make (N + 1), and builds the ascending sequence.
  void SOROZATKESZIT();
  // The title; for N up to 95 also every element, and a key wait.
  void SOROZATKIIR(std::string_view title);
  // Asks for the degree of disorder, mixes X and counts its inversions; X0 := X.
  void KEVERES();
  // Asks whether the sought value shall be found: i or I chooses X[k], any other key
  // X[k] + 1, with k in the first third.
  void KERESETTVALASZT(std::int32_t& sought);
  // "Space-re kilép." at column 35 of row 25, and one key.
  void KILEPKERDES(std::uint8_t& key);

  std::uint32_t N = 0;
  std::string NSZOV;
  Sequence seq;  // X, KERESETT and CIKLUSSZAM
  TSOROZAT X0{};
  bool VAN = false;
  std::uint32_t SORSZAM = 0;
  std::uint8_t BILL = 0;
  double FOK = 0;
  std::uint64_t INVSZAM = 0;

 private:
  void write_under_prompt(std::string_view text);
  void linear_decision();
  void linear_search();
  void logarithmic_decision();
  void maximum_selection();
  void maximum_selection_sorts();
  // Runs a demonstration's pass until the key at its end is Space.
  void until_space(void (Scanbench::*pass)());
  // The title of a search pass, and the choice of the sought value.
  void start_search(platform::Cp852Literal demonstration);
  // A pass's title: the demonstration's name and N; it also names the CSV rows that follow.
  void new_pass(platform::Cp852Literal demonstration);

  using ResultText = std::string (Scanbench::*)() const;
  // The iterative form, then the recursive one, each shown as soon as it is measured.
  template <class Result, class Iterative, class Recursive, class... Args>
  void measure_both(Result& result, ResultText result_text, Iterative iterative, Recursive recursive, Args... args);
  // One form: `result` := form(args...) in every run, and what `result_text` then makes of it.
  template <class Result, class Form, class... Args>
  MeasuredForm measure(platform::Cp852Literal by, Result& result, ResultText result_text, Form form, Args... args);
  std::string truth_text() const;
  std::string search_text() const;
  std::string position_text() const;
  // The form's row to the file, then its result on the screen.
  void show(const MeasuredForm& form);
  // "Iterációval: " or "Rekurzióval: " with the result, and the time line.
  void write_result(const MeasuredForm& form);
  void write_time_line(const MeasuredForm& form);

  // A sort, as its lines name it while it runs and when its result is listed.
  struct SortForm {
    platform::Cp852Literal by, running, sorted;
    void (*sort)(Sequence&, std::uint32_t);
  };
  // One sort: its runs on copies of the mixed sequence, for N up to 95 the sorted sequence,
  // then the calibration; its row goes to the file before the next sort runs.
  MeasuredForm measure_sort(const SortForm& form, const std::string& pass_title);
  // The runs of one sort, each on a fresh copy of the mixed sequence, with the line that says so.
  struct SortRuns {
    std::uint64_t runs;
    std::uint32_t duration;  // hundredths
    std::uint64_t loops;
  };
  SortRuns time_sort(std::string_view label, void (*sort)(Sequence&, std::uint32_t));
  // Hundredths that as many restoring copies alone take.
  std::uint32_t time_copies(std::uint64_t runs);
  // For N up to 95 the listing under `listing_title`, then the pass title anew.
  void list_when_short(std::string_view listing_title, const std::string& pass_title);

  platform::Console& con_;
  platform::Random& random_;
  toolkit::Stopwatch stopwatch_;
  const std::uint32_t longest_;                // the longest sequence offered
  const platform::Cp852Literal longest_note_;  // why no longer, when less than MAXN
  // The inversion count merges through these.
  std::array<std::int32_t, 2 * MAXN> merge_scratch_{};
  CsvRows rows_;
  std::string_view demonstration_;  // UTF-8
  Pass pass_;
};

int run(platform::Machine& machine);

// Nested calls that the recursive forms may make on the stack: the longest sequence whose
// recursions `holds` finds fit, with a margin, plus one.
std::uint32_t recursion_depth_probe(platform::StackHolds holds);

}  // namespace scanbench
