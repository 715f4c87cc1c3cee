#pragma once
// The search and sort demonstrator: one sequence, five demonstrations of an iterative and a
// recursive form side by side (linear decision, linear search, logarithmic decision,
// maximum selection, maximum-selection sort), each with its result, the time of one run and
// the loop count of one run, repeated until Space. Each measured form can also go to a CSV
// file as a row, as soon as it is measured.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "scan/sequence.h"
#include "tables/csv_file.h"
#include "toolkit/stopwatch.h"

namespace scanbench {

// The recursive forms nest up to N + 1 = 100001 calls.
constexpr std::size_t kStackBytes = 32000000;
// Hundredths of a second that each form is repeated at least.
constexpr std::uint32_t EDDIG = 100;

// RENDFOKSZOV: the inversion count as a percentage of N(N - 1)/2, with one decimal.
std::string order_degree_text(std::uint32_t N, std::uint64_t INVSZAM);
// "Maximumkiválasztásos rendezés (N:50,invSzám:612,rendFok:50.0%)." and the like: the
// title of a sorting pass.
std::string sort_title(std::uint32_t N, std::uint64_t INVSZAM);

class Scanbench {
 public:
  explicit Scanbench(platform::Machine& machine)
      : con_(machine.console), random_(machine.random), stopwatch_(machine.clock) {}
  int run();

  // Creates the CSV file that every measured form then goes to, a header row first. A failure
  // here or at a later row is an error stop.
  void write_rows_to(platform::Folder& folder, const std::string& name);

  // Asks for the length until it lies in 11..MAXN and builds the ascending sequence.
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
  std::uint64_t ISMDB = 0;
  std::uint64_t ISMDB1 = 0, ISMDB2 = 0;
  std::uint32_t RENDIDO1 = 0, RENDIDO2 = 0;
  std::uint32_t MASOLIDO1 = 0, MASOLIDO2 = 0;
  std::uint64_t RENDCIKLUS1 = 0, RENDCIKLUS2 = 0;

 private:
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

  // Times one form, then writes "Iterációval: " or "Rekurzióval: " with the result and the
  // time line.
  template <class Result, class Form, class... Args>
  void measure(platform::Cp852Literal by, Result& result, std::string (Scanbench::*result_text)() const, Form form,
               Args... args);
  std::string truth_text() const;
  std::string search_text() const;
  std::string position_text() const;
  void write_time_line(double hundredths, double loops);
  // A measured form as a CSV row, its figures as the screen writes them; `result` in code
  // page 852. Sorting rows also carry the inversions and the order degree.
  void add_row(platform::Cp852Literal by, const std::string& result, double hundredths, double loops,
               bool sorting = false);

  // One sorting measurement with its restoring copies, then their calibration.
  void time_sort(std::string_view label, void (*sort)(Sequence&, std::uint32_t), std::uint64_t& runs,
                 std::uint32_t& duration, std::uint64_t& loops);
  void time_copies(std::uint64_t runs, std::uint32_t& copying);
  // For N up to 95 the listing under `listing_title`, then the pass title anew.
  void list_when_short(std::string_view listing_title, const std::string& pass_title);

  platform::Console& con_;
  platform::Random& random_;
  toolkit::Stopwatch stopwatch_;
  // The inversion count merges through these.
  std::array<std::int32_t, 2 * MAXN> merge_scratch_{};
  tables::CsvFile rows_;
  std::string_view demonstration_;  // UTF-8
  // What tells the passes of a demonstration apart in the CSV rows, as far as it has them.
  struct Pass {
    std::uint32_t number = 0;  // from 1 within the demonstration
    std::optional<double> degree;
    std::optional<std::int32_t> sought;
    std::optional<bool> sought_present;
  };
  Pass pass_;
};

int run(platform::Machine& machine);

}  // namespace scanbench
