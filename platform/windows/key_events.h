#pragma once
// The console's key events as the bytes a terminal sends for the same keys, so that one key
// decoder serves every machine. With virtual-terminal input the console sends most keys as
// characters already; without it (an older console) the keys without a character are
// spelled here as a terminal spells them.
#include <string>
#include <windows.h>

namespace platform {

class KeyEventBytes {
 public:
  // The bytes of one key event: UTF-8 of its character (as often as it repeats), the
  // sequence of a key without one, or nothing (a key going up, Shift alone).
  std::string bytes(const KEY_EVENT_RECORD& event);

 private:
  // A character outside the basic plane comes as two events, a surrogate each.
  wchar_t high_surrogate_ = 0;
};

}  // namespace platform
