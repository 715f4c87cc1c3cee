#pragma once
#include "platform/console.h"

namespace toolkit {

// The current text colour with its intensity bit set.
inline void high_intensity(platform::Console& console) { console.high_video(); }
// Normal is always light grey on black, whatever the console showed before.
inline void normal_intensity(platform::Console& console) {
  console.text_color(7);
  console.text_background(0);
}

}  // namespace toolkit
