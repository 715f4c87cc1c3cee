#include "toolkit/billentyurevar.h"
#include "toolkit/ujlap.h"

namespace toolkit {

void UJLAP_file(platform::Console& console, std::string_view C, std::int32_t TIZEDMP) {
  console.set_window(1, 1, 80, 25);
  console.text_background(15);  // only the three low bits count: light grey
  console.text_color(0);
  if (TIZEDMP <= 0) {
    BILLENTYUREVAR(console);
  } else {
    console.pause(TIZEDMP * 100);
  }
  console.clear_screen();
  write_centred(console, C);
  console.writeln();
}

}  // namespace toolkit
