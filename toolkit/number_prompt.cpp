/*
 * Reads whole numbers from the console and repeats the prompt until one lies within the bounds.
 * The parsers return nullopt for text that is no number, and ask_number treats that differently
 * from a number out of bounds.
 */
#include "toolkit/number_prompt.h"

#include <limits>
#include <string>

namespace toolkit {
namespace {

std::optional<std::int64_t> parse_digits(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const int d = c - '0';
    // The test comes before the multiplication, so nothing overflows; once at kMax, the value
    // stays there.
    value = value > (kMax - d) / 10 ? kMax : value * 10 + d;
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<std::int64_t> parse_signed(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  // A lone sign leaves no digits and is rejected.
  return parse_digits(text, negative);
}

std::optional<std::int64_t> parse_unsigned(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  const auto value = parse_digits(text, false);
  if (!value || *value > 4294967295LL) return std::nullopt;
  return value;
}

std::int64_t ask_number(platform::Console& console, const std::function<void()>& write_prompt, NumberParser parse,
                        std::int64_t from, std::int64_t to) {
  console.writeln();
  for (;;) {
    write_prompt();
    const std::string token = console.read_token();
    const auto value = parse(token);
    // The rest of the line is kept: after "x 5" the next attempt reads 5. After an out-of-bounds
    // number the rest is dropped.
    if (!value) continue;
    console.discard_line();
    if (from <= *value && *value <= to) return *value;
  }
}

}  // namespace toolkit
