/*
 * Asks through ask_number until parse_signed yields a number within the bounds.
 */
#include "toolkit/beolvas.h"
#include "toolkit/number_prompt.h"

namespace toolkit {

void BEOLVAS_signed(platform::Console& console, std::string_view KERDES, std::int16_t& EGESZ, std::int16_t TOL,
                    std::int16_t IG) {
  // 32767 is the largest value EGESZ holds, so the cast loses nothing.
  const std::int64_t IG2 = IG == -1 ? 32767 : IG;
  EGESZ = static_cast<std::int16_t>(ask_number(
      console, [&] { console.write(KERDES); }, parse_signed, TOL, IG2));
}

}  // namespace toolkit
