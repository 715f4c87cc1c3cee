#pragma once
// Reading a real typed in decimal notation: std::from_chars (real_number.cpp), but in the
// browser, whose toolchain's C++ library has none for floating point (platform/web).
#include <optional>
#include <string_view>

namespace platform {

// The value when the whole text is one real in decimal notation (an optional '-', digits
// with an optional point and exponent; no blank, no '+', no hexadecimal), else nothing; a
// value outside a double's range is nothing too.
std::optional<double> parse_real(std::string_view text);

}  // namespace platform
