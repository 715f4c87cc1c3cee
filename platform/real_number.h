#pragma once
// Reading a real typed in decimal notation. Each machine has its form: the browser
// toolchain's C++ library has no std::from_chars for floating point.
#include <optional>
#include <string_view>

namespace platform {

// The value when the whole text is one real in decimal notation (an optional '-', digits
// with an optional point and exponent; no blank, no '+', no hexadecimal), else nothing; a
// value outside a double's range is nothing too.
std::optional<double> parse_real(std::string_view text);

}  // namespace platform
