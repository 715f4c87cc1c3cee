/*
 * Turns one console key event into the bytes a terminal would send. A press with a character
 * becomes that character's UTF-8; one without is looked up by its virtual key code, and a key not
 * in the table gives nothing. The only state between events is a pending high surrogate, so one
 * object must see the events in their order.
 */
#include "platform/windows/key_events.h"

#include <string_view>

#include "platform/windows/utf16.h"

namespace platform {
namespace {

// The sequences of an xterm, which the key decoder reads.
std::string_view sequence(WORD key) {
  switch (key) {
    case VK_UP: return "\x1b[A";
    case VK_DOWN: return "\x1b[B";
    case VK_RIGHT: return "\x1b[C";
    case VK_LEFT: return "\x1b[D";
    case VK_HOME: return "\x1b[H";
    case VK_END: return "\x1b[F";
    case VK_INSERT: return "\x1b[2~";
    case VK_DELETE: return "\x1b[3~";
    case VK_PRIOR: return "\x1b[5~";
    case VK_NEXT: return "\x1b[6~";
    case VK_F1: return "\x1bOP";
    case VK_F2: return "\x1bOQ";
    case VK_F3: return "\x1bOR";
    case VK_F4: return "\x1bOS";
    case VK_F5: return "\x1b[15~";
    case VK_F6: return "\x1b[17~";
    case VK_F7: return "\x1b[18~";
    case VK_F8: return "\x1b[19~";
    case VK_F9: return "\x1b[20~";
    case VK_F10: return "\x1b[21~";
    case VK_F11: return "\x1b[23~";
    case VK_F12: return "\x1b[24~";
    default: return {};
  }
}

bool is_high_surrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string KeyEventBytes::bytes(const KEY_EVENT_RECORD& event) {
  const wchar_t c = event.uChar.UnicodeChar;
  // A character typed as Alt and digits on the number pad comes with Alt going up.
  const bool composed = !event.bKeyDown && event.wVirtualKeyCode == VK_MENU && c != 0;
  if (!event.bKeyDown && !composed) return {};
  std::string one;
  if (c == 0) {
    one = sequence(event.wVirtualKeyCode);
  } else if (is_high_surrogate(c)) {
    // Half a character has no UTF-8 of its own, so it waits for the low half: D83D, then DE00,
    // leave together as the four bytes of U+1F600. A plain key-up between them returns earlier and
    // keeps it.
    high_surrogate_ = c;
    return {};
  } else if (is_low_surrogate(c) && high_surrogate_ != 0) {
    const wchar_t pair[] = {high_surrogate_, c};
    one = narrow({pair, 2});
  } else {
    one = narrow({&c, 1});
  }
  high_surrogate_ = 0;
  std::string all;
  // A repeat count of 0 still means one press.
  for (WORD i = 0; i < (event.wRepeatCount == 0 ? 1 : event.wRepeatCount); ++i) all += one;
  return all;
}

}  // namespace platform
