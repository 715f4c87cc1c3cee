#include "platform/key_decoder.h"

#include <cstdlib>

namespace platform {
namespace {

void push_extended(std::deque<int>& keys, int scan) {
  keys.push_back(0);
  keys.push_back(scan);
}

// Scan codes of the keys a terminal sends as CSI number ~.
int tilde_scan(int number) {
  // clang-format off
  switch (number) {
    case 1: case 7: return 71;   // Home
    case 2: return 82;           // Insert
    case 3: return 83;           // Delete
    case 4: case 8: return 79;   // End
    case 5: return 73;           // PgUp
    case 6: return 81;           // PgDn
    case 11: case 12: case 13: case 14: case 15: return 59 + number - 11;  // F1..F5
    case 17: case 18: case 19: case 20: case 21: return 64 + number - 17;  // F6..F10
    case 23: return 133;         // F11
    case 24: return 134;         // F12
    default: return -1;
  }
  // clang-format on
}

// Scan codes of the keys sent as CSI letter or SS3 letter.
int letter_scan(char letter) {
  switch (letter) {
    case 'A': return 72;  // Up
    case 'B': return 80;  // Down
    case 'C': return 77;  // Right
    case 'D': return 75;  // Left
    case 'H': return 71;  // Home
    case 'F': return 79;  // End
    case 'P': return 59;  // F1..F4
    case 'Q': return 60;
    case 'R': return 61;
    case 'S': return 62;
    default: return -1;
  }
}

bool in(char32_t cp, char32_t from, char32_t to) { return from <= cp && cp <= to; }

}  // namespace

void KeyDecoder::feed(std::uint8_t byte, std::deque<int>& keys) {
  switch (state_) {
    case State::escape:
      state_ = State::ground;
      if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::csi : State::ss3;
        params_.clear();
        params_too_long_ = false;
        return;
      }
      keys.push_back(27);  // Esc, then whatever followed it
      break;
    case State::csi:
    case State::ss3:
      if (sequence_goes_on(byte, keys)) return;
      break;                         // broken off: the byte is read as itself
    case State::linux_function_key:  // ESC [ [ A .. E are F1 .. F5
      state_ = State::ground;
      if (byte >= 'A' && byte <= 'E') push_extended(keys, 59 + byte - 'A');
      return;
    case State::mouse_report:  // three bytes of button and position, no key
      if (--mouse_bytes_left_ == 0) state_ = State::ground;
      return;
    case State::ground: break;
  }
  ground(byte, keys);
}

// Parameter and intermediate bytes go on, a final byte ends the sequence; anything else
// (a control, a byte above ASCII) breaks it off.
bool KeyDecoder::sequence_goes_on(std::uint8_t byte, std::deque<int>& keys) {
  if (byte >= 0x20 && byte <= 0x3F) {
    if (params_.size() < kMaxParameterLength) {
      params_ += static_cast<char>(byte);
    } else {
      params_too_long_ = true;
    }
    return true;
  }
  if (byte >= 0x40 && byte <= 0x7E) {
    finish_sequence(static_cast<char>(byte), keys);
    return true;
  }
  state_ = State::ground;
  return false;
}

void KeyDecoder::finish_sequence(char final_byte, std::deque<int>& keys) {
  const bool csi = state_ == State::csi;
  state_ = State::ground;
  if (params_too_long_) return;
  if (csi && params_.empty() && final_byte == 'M') {  // an old-style mouse report
    state_ = State::mouse_report;
    mouse_bytes_left_ = 3;
    return;
  }
  if (csi && params_.empty() && final_byte == '[') {
    state_ = State::linux_function_key;
    return;
  }
  const int scan = csi && final_byte == '~' ? tilde_scan(std::atoi(params_.c_str())) : letter_scan(final_byte);
  if (scan >= 0) push_extended(keys, scan);  // unknown sequences are dropped whole
}

void KeyDecoder::ground(std::uint8_t byte, std::deque<int>& keys) {
  if (byte == 27) {
    utf8_.reset();
    after_cr_ = false;
    state_ = State::escape;
    return;
  }
  if (const auto cp = utf8_.feed(byte)) character(*cp, keys);
}

void KeyDecoder::character(char32_t cp, std::deque<int>& keys) {
  const bool after_cr = after_cr_;
  after_cr_ = cp == '\r';
  if (cp < 32 || cp == 127) {
    after_joiner_ = half_flag_ = false;
    if (cp == '\n' && after_cr) return;  // CR LF is one line end
    if (cp == '\r' || cp == '\n') {
      keys.push_back(13);
    } else if (cp == 127 || cp == 8) {
      keys.push_back(8);
    } else if (cp == 0) {
      push_extended(keys, kNulScanCode);
    } else {
      keys.push_back(static_cast<int>(cp));
    }
    return;
  }
  if (cp == U'\uFFFD' || joins_previous(cp)) return;  // malformed UTF-8 is refused
  const auto byte = cp852_from_unicode(cp);
  keys.push_back(byte ? int{*byte} : kNoCharacter);
}

// Code points that a terminal sends within one character of several (an accent, a skin
// tone, the parts of a joined emoji or of a flag): one key press, one key.
bool KeyDecoder::joins_previous(char32_t cp) {
  const bool after_joiner = after_joiner_;
  after_joiner_ = cp == 0x200D;
  if (in(cp, 0x1F1E6, 0x1F1FF)) {  // regional indicators pair up into flags
    half_flag_ = !half_flag_;
    return !half_flag_ || after_joiner;
  }
  half_flag_ = false;
  // A joiner joins pictures, never a plain character typed after a stray one.
  return (after_joiner && cp >= 0x80) || after_joiner_ || in(cp, 0x0300, 0x036F) || in(cp, 0xFE00, 0xFE0F) ||
         cp == 0x20E3 || in(cp, 0x1F3FB, 0x1F3FF) || in(cp, 0xE0020, 0xE007F) || in(cp, 0xE0100, 0xE01EF);
}

void KeyDecoder::timeout(std::deque<int>& keys) {
  if (state_ == State::escape) keys.push_back(27);
  state_ = State::ground;
  utf8_.reset();
}

}  // namespace platform
