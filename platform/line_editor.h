#pragma once
// Editing of one typed line: printable keys are added and echoed, Backspace takes the
// last one back, Enter ends the line. Fed keys, so it is testable without a console.
#include <string>

namespace platform {

class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 127;

  // Takes one key; appends what the console must echo. Returns true when the line is done.
  bool feed(int key, std::string& echo);
  const std::string& line() const { return line_; }
  void clear() {
    line_.clear();
    after_extended_ = false;
  }

 private:
  std::string line_;
  bool after_extended_ = false;
};

}  // namespace platform
