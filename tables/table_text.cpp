/*
 * Splits header lines into names and formats numbers through printf's rules.
 */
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
    // A name of blanks only is already empty here; npos + 1 wraps to 0, so nothing more is
    // removed. "A | |B" gives A, an empty name and B.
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
  // The size bounds the writing: longer text is cut at 351 characters.
  std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  return text;
}

std::string fixed_text(double value, int decimals) { return printed("%.*f", decimals, value); }

}  // namespace tables
