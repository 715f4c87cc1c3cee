#pragma once
// Asks for a whole number within bounds until the answer fits; IG = -1 means no upper bound.
#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace toolkit {

namespace signed_form {
void BEOLVAS(platform::Console& console, std::string_view KERDES, std::int16_t& EGESZ, std::int16_t TOL,
             std::int16_t IG);
}  // namespace signed_form

namespace unsigned_form {
// The prompt text carries its own bounds.
void BEOLVAS(platform::Console& console, std::string_view KERDES, std::uint16_t& EGESZ, std::int32_t TOL,
             std::int32_t IG);
}  // namespace unsigned_form

namespace unsigned_with_bounds {
// Writes " [TOL..IG]:" after the prompt text.
void BEOLVAS(platform::Console& console, std::string_view KERDES, std::uint16_t& EGESZ, std::int32_t TOL,
             std::int32_t IG);
}  // namespace unsigned_with_bounds

}  // namespace toolkit
