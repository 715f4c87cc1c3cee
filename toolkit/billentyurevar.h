#pragma once
#include "platform/console.h"

namespace toolkit {

// One key without echo, dropped; a two-code key leaves its second code for the next read.
inline void BILLENTYUREVAR(platform::Console& console) { console.read_key(); }

}  // namespace toolkit
