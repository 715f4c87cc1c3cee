#pragma once
// The browser toolchain's C++ library parses integers with std::from_chars but not floating
// point numbers; this gives the double form the same contract for the decimal notation the
// programs read: no leading blank or '+', the longest number that parses, no hexadecimal.
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  std::string text(first, last);
  const std::size_t digits = text[0] == '-' ? 1 : 0;
  if (text.empty() || text[0] == '+' || text[0] == ' ' ||
      (text.size() > digits && (text[digits] < '0' || text[digits] > '9') && text[digits] != '.' &&
       text[digits] != 'i' && text[digits] != 'n')) {
    return {first, errc::invalid_argument};
  }
  // "0x..." is a zero followed by other text, as in the standard form.
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X')) {
    text.resize(digits + 1);
  }
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = parsed;
  return {stop, errc{}};
}

}  // namespace std
