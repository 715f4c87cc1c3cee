#pragma once
// The measured forms as CSV rows, each on the file as soon as it is measured: the
// demonstration and what tells its pass apart, the form, its result, its time and loop count
// of one run, for a sort also the disorder of the sequence it sorted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp852.h"
#include "platform/files.h"
#include "tables/csv_file.h"
#include "tables/timing_row.h"

namespace scanbench {

// RENDFOKSZOV: the inversion count as a percentage of N(N - 1)/2, with one decimal.
std::string order_degree_text(std::uint32_t N, std::uint64_t INVSZAM);

// A form as measured: the form ("Iterációval", "Rekurzióval"), its result as its line shows
// it in code page 852 (none for a sort), and per run its time and loop count.
struct MeasuredForm {
  platform::Cp852Literal by;
  std::string result;
  tables::RunTime time;
  double loops;
};

// What tells the passes of a demonstration apart in the rows, as far as it has them.
struct Pass {
  std::uint32_t number = 0;  // from 1 within the demonstration
  std::optional<double> degree;
  std::optional<std::int32_t> sought;
  std::optional<bool> sought_present;
};

class CsvRows {
 public:
  // Creates the file, a header row first. A failure here or at a later row is an error stop.
  void create(platform::Folder& folder, const std::string& name);
  // The row of `form` in `pass` of `demonstration` (UTF-8) on N elements; a sort's row also
  // carries the inversions of its sequence. Without a file, nothing.
  void add(std::string_view demonstration, const Pass& pass, std::uint32_t N, const MeasuredForm& form,
           std::optional<std::uint64_t> INVSZAM = std::nullopt);
  // A close that fails is an error stop, not a file that looks complete.
  void close() { file_.close(); }

 private:
  tables::CsvFile file_;
};

}  // namespace scanbench
