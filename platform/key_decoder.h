#pragma once
// Turns keyboard bytes into the console's key codes: code-page-852 characters,
// Enter as 13, Backspace as 8, and arrows and function keys as 0 followed by a scan code.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/cp852.h"

namespace platform {

class KeyDecoder {
 public:
  // How long a lone Esc waits for the rest of a sequence.
  static constexpr int kEscapeWaitMs = 50;

  void feed(std::uint8_t byte, std::deque<int>& keys);
  // No byte came within the escape wait (or input ended): what is pending becomes keys.
  void timeout(std::deque<int>& keys);
  bool waiting() const { return state_ != State::ground || utf8_.in_sequence(); }

 private:
  enum class State { ground, escape, csi, ss3 };
  void finish_csi(char final_byte, std::deque<int>& keys);

  State state_ = State::ground;
  std::string params_;
  Utf8Decoder utf8_;
};

}  // namespace platform
