/*
 * Asks through ask_number until parse_unsigned yields a number within the bounds, which are
 * compared in 64 bits before EGESZ is set.
 */
#include "toolkit/beolvas.h"
#include "toolkit/number_prompt.h"

namespace toolkit {

void BEOLVAS_unsigned(platform::Console& console, std::string_view KERDES, std::uint16_t& EGESZ, std::int32_t TOL,
                      std::int32_t IG) {
  const std::int64_t IG2 = IG == -1 ? 2147483647 : IG;
  EGESZ = static_cast<std::uint16_t>(ask_number(
      console, [&] { console.write(KERDES); }, parse_unsigned, TOL, IG2));
}

}  // namespace toolkit
