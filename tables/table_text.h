#pragma once
// The timing tables as text outside the console: their column names and numbers.
#include <cstdint>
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

// The cells of the row KIIR writes: the same numbers as text, unpadded.
std::vector<std::string> KIIR_cells(std::int16_t DIK, std::uint32_t DB1, std::uint32_t DB2, double IDO1, double IDO2,
                                    double IDO3);

}  // namespace tables
