#pragma once
// What a plain backend writes, on every machine: the console's letters as UTF-8, a line feed
// as '\n', a backspace only to a terminal, whose cursor it moves back. Held until presented,
// so one console operation is one write.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

class PlainOutput {
 public:
  // The machine's standard output and how its session learns that the cursor stands after
  // text on its row, so that a way out ends the line.
  struct Stream {
    bool (*write)(std::string_view bytes);  // false when the output fails
    void (*set_mid_line)(bool mid_line);
  };

  PlainOutput(bool terminal, Stream stream) : terminal_(terminal), stream_(stream) {}

  void wrote(std::uint8_t byte, PutEffect effect);
  // Writes what is held, telling the session first where the cursor is left; false when the
  // output fails.
  bool present();
  // Writes what is held as the process ends; false when the output fails.
  bool flush();

 private:
  std::string held_;
  bool terminal_;
  Stream stream_;
};

}  // namespace platform
