#pragma once
// The asking loop shared by the forms of BEOLVAS.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/console.h"

namespace toolkit {

// Decimal integer with an optional sign; values beyond 64 bits saturate (they are out of
// every bound anyway).
std::optional<std::int64_t> parse_signed(std::string_view text);
// Decimal integer with an optional plus sign, at most 4294967295.
std::optional<std::int64_t> parse_unsigned(std::string_view text);

using NumberParser = std::optional<std::int64_t> (*)(std::string_view);

// Line end, then the prompt and one token per attempt until a number within from..to.
// A valid number drops the rest of its line; anything else leaves it for the next attempt.
std::int64_t ask_number(platform::Console& console, const std::function<void()>& write_prompt, NumberParser parse,
                        std::int64_t from, std::int64_t to);

}  // namespace toolkit
