/*
 * Clears before writing, because write_centred pads from wherever the cursor stands.
 */
#include "toolkit/ujlap.h"

namespace toolkit {

void UJLAP_plain(platform::Console& console, std::string_view C) {
  console.clear_screen();
  write_centred(console, C);
  console.writeln();
  console.writeln();
}

}  // namespace toolkit
