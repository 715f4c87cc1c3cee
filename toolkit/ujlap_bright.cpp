/*
 * Clears the screen, then switches intensity up for the title line alone and back down.
 */
#include "toolkit/text_attributes.h"
#include "toolkit/ujlap.h"

namespace toolkit {

void UJLAP_bright(platform::Console& console, std::string_view C) {
  console.clear_screen();
  high_intensity(console);
  write_centred(console, C);
  console.writeln();
  normal_intensity(console);
}

}  // namespace toolkit
