#pragma once
// The keyboard on standard input: a console's key events as a terminal's bytes, or the bytes
// of a pipe or a file, taken one at a time so that what this program leaves is still there
// for a program it starts and for the next command of a script.
#include <deque>
#include <windows.h>

#include "platform/windows/key_events.h"

namespace platform {

class Keyboard {
 public:
  Keyboard();
  // One byte, or ConsoleBackend::kEndOfInput / kTimedOut; a negative timeout waits without
  // limit. A console window's size change meanwhile sets resized().
  int next(int timeout_ms);
  bool is_console() const { return console_; }
  // Takes the next byte if it is `byte` and is there already.
  void drop_if_next(unsigned char byte);
  // Reads the console's waiting events: keys are dropped, a size change is noted.
  void drop_typed();
  // Waits for the console's next event of any kind, or the timeout.
  void wait_for_event(int timeout_ms);
  // True once after each size change of the console window.
  bool resized();

 private:
  bool read_events();
  int next_console(int timeout_ms);
  int next_stream(int timeout_ms);
  bool stream_byte_ready(int timeout_ms);

  HANDLE handle_;
  bool console_ = false;
  bool pipe_ = false;
  bool resized_ = false;
  KeyEventBytes events_;
  std::deque<unsigned char> bytes_;  // console: decoded and not yet handed out
};

}  // namespace platform
