#pragma once
#include <cstdint>
#include <string>

namespace toolkit {

// Decimal digits, no sign, no leading blanks or zeros.
inline std::string SZOV_unsigned(std::uint16_t ERTEK) { return std::to_string(ERTEK); }

// The file programs' form: decimal digits with a minus sign when negative, no blanks, no
// leading zeros.
inline std::string SZOV_signed(std::int32_t ERTEK) { return std::to_string(ERTEK); }

}  // namespace toolkit
