#pragma once
// The timing tables as text outside the console: their column names and numbers.
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// The columns of a header line, split at its bars, blanks trimmed.
std::vector<std::string> column_names(std::string_view header);

// A real in fixed-point notation with `decimals` decimals, as the console writes it, unpadded.
std::string fixed_text(double value, int decimals);

}  // namespace toolkit
