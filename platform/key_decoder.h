#pragma once
// Turns keyboard bytes into the console's key codes: code-page-852 characters, Enter as 13,
// Backspace as 8, and arrows, function keys and Ctrl-@ as 0 followed by a scan code.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/cp852.h"

namespace platform {

class KeyDecoder {
 public:
  // How long a lone Esc waits for the rest of a sequence.
  static constexpr int kEscapeWaitMs = 50;
  // A NUL byte (Ctrl-@) is the two-code key 0, 3, as on the classic console.
  static constexpr int kNulScanCode = 3;
  // A key whose character code page 852 lacks (an emoji, a CJK letter): a key, but no byte.
  static constexpr int kNoCharacter = 256;
  // Parameters of an escape sequence beyond this length make it no key.
  static constexpr std::size_t kMaxParameterLength = 16;

  void feed(std::uint8_t byte, std::deque<int>& keys);
  // No byte came within the escape wait (or input ended): a lone Esc becomes a key, an
  // unfinished sequence is dropped.
  void timeout(std::deque<int>& keys);
  bool waiting() const { return state_ != State::ground || utf8_.in_sequence(); }
  // The last byte was a CR, whose LF would be no key of its own. Forgets the CR: the bytes
  // after it may go to another program.
  bool forget_cr() { return std::exchange(after_cr_, false); }

 private:
  enum class State { ground, escape, csi, ss3, linux_function_key, mouse_report };
  void ground(std::uint8_t byte, std::deque<int>& keys);
  bool sequence_goes_on(std::uint8_t byte, std::deque<int>& keys);
  void finish_sequence(char final_byte, std::deque<int>& keys);
  void character(char32_t cp, std::deque<int>& keys);
  bool joins_previous(char32_t cp);

  State state_ = State::ground;
  std::string params_;
  bool params_too_long_ = false;
  int mouse_bytes_left_ = 0;
  bool after_cr_ = false;
  bool after_joiner_ = false;
  bool half_flag_ = false;
  Utf8Decoder utf8_;
};

}  // namespace platform
