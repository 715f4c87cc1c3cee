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

}  // namespace

void KeyDecoder::finish_csi(char final_byte, std::deque<int>& keys) {
  const int scan = final_byte == '~' ? tilde_scan(std::atoi(params_.c_str())) : letter_scan(final_byte);
  if (scan >= 0) push_extended(keys, scan);  // unknown sequences are dropped whole
  state_ = State::ground;
}

void KeyDecoder::feed(std::uint8_t byte, std::deque<int>& keys) {
  switch (state_) {
    case State::escape:
      if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::csi : State::ss3;
        params_.clear();
        return;
      }
      keys.push_back(27);  // Esc, then whatever followed it
      state_ = State::ground;
      break;
    case State::csi:
      if (byte >= 0x40 && byte <= 0x7E) {
        finish_csi(static_cast<char>(byte), keys);
      } else {
        params_ += static_cast<char>(byte);
      }
      return;
    case State::ss3:
      finish_csi(static_cast<char>(byte), keys);
      return;
    case State::ground:
      break;
  }
  if (byte == 27 && !utf8_.in_sequence()) {
    state_ = State::escape;
    return;
  }
  const auto cp = utf8_.feed(byte);
  if (!cp) return;
  if (*cp == '\n' || *cp == '\r') {
    keys.push_back(13);
  } else if (*cp == 127) {
    keys.push_back(8);
  } else if (auto b = cp852_from_unicode(*cp)) {
    keys.push_back(*b);
  }
}

void KeyDecoder::timeout(std::deque<int>& keys) {
  if (state_ == State::escape) keys.push_back(27);
  state_ = State::ground;
  utf8_.reset();
}

}  // namespace platform
