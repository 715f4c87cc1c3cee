#include "platform/real_number.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// strtod with the native form's rules around it: strtod alone would also take leading
// blanks, a '+' and hexadecimal.
std::optional<double> parse_real(std::string_view text) {
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() <= sign) return std::nullopt;
  const char first = text[sign];
  if (!is_digit(first) && first != '.' && first != 'i' && first != 'n' && first != 'I' && first != 'N') {
    return std::nullopt;
  }
  if (first == '0' && text.size() > sign + 1 && (text[sign + 1] == 'x' || text[sign + 1] == 'X')) return std::nullopt;
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
  return value;
}

}  // namespace platform
