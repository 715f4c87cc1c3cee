#pragma once
// Asks for a whole number within bounds until the answer fits; IG = -1 means no upper bound.
#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace toolkit {

void BEOLVAS_signed(platform::Console& console, std::string_view KERDES, std::int16_t& EGESZ, std::int16_t TOL,
                    std::int16_t IG);

// The prompt text carries its own bounds.
void BEOLVAS_unsigned(platform::Console& console, std::string_view KERDES, std::uint16_t& EGESZ, std::int32_t TOL,
                      std::int32_t IG);

// Writes " [TOL..IG]:" after the prompt text.
void BEOLVAS_unsigned_with_bounds(platform::Console& console, std::string_view KERDES, std::uint16_t& EGESZ,
                                  std::int32_t TOL, std::int32_t IG);

}  // namespace toolkit
