/*
 * Turns text into a double, whatever the locale.
 */
#include "platform/real_number.h"

#include <charconv>
#include <system_error>

namespace platform {

std::optional<double> parse_real(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For "1.5x" the conversion succeeds but end stops at the x, giving nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace platform
