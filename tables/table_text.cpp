#include "tables/table_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace tables {

std::vector<std::string> column_names(std::string_view header) {
  std::vector<std::string> names;
  for (;;) {
    const std::size_t bar = header.find('|');
    std::string_view name = header.substr(0, bar);
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    names.emplace_back(name);
    if (bar == std::string_view::npos) return names;
    header.remove_prefix(bar + 1);
  }
}

std::string printed(const char* format, ...) {
  char text[352];  // the longest double in fixed notation, and its sign and point
  va_list values;
  va_start(values, format);
  std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  return text;
}

std::string fixed_text(double value, int decimals) { return printed("%.*f", decimals, value); }

std::vector<std::string> KIIR_cells(std::int16_t DIK, std::uint32_t DB1, std::uint32_t DB2, double IDO1, double IDO2,
                                    double IDO3) {
  std::vector<std::string> cells = {std::to_string(DIK), std::to_string(DB1), std::to_string(DB2)};
  for (double ido : {IDO1, IDO2, IDO3}) cells.push_back(fixed_text(100 * ido, 5));
  return cells;
}

}  // namespace tables
