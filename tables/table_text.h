#pragma once
// The timing tables as text outside the console: their column names and numbers.
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// The columns of a header line, split at its bars, blanks trimmed.
std::vector<std::string> column_names(std::string_view header);

// A number as printf's format writes it: the one place the tables' texts get their digits.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A real in fixed-point notation with `decimals` decimals, as the console writes it, unpadded.
std::string fixed_text(double value, int decimals);

}  // namespace tables
