#pragma once
// Editing of one typed line: Backspace takes the last character back, Enter ends the line,
// every other key that stands for a byte is typed into it (Tab and the other control
// characters too: they separate the numbers read from the line), and a key whose character
// code page 852 lacks as '?'. Fed keys, so it is testable without a console.
#include <cstdint>
#include <string>

namespace platform {

class LineEditor {
 public:
  // A typed line is a short text; a file name may be a whole path.
  static constexpr std::size_t kMaxLength = 255;

  enum class Echo { none, typed, erased, ended };

  // Takes one key and says what the console must show for it; a typed byte is line().back().
  Echo feed(int key);
  const std::string& line() const { return line_; }
  // The line without the token that the capacity cut in two, if it did: keys nobody saw
  // refused (piped input) must not make another number of it.
  std::string whole_tokens() const;
  // Starts a new line of at most `capacity` characters.
  void clear(std::size_t capacity = kMaxLength);

 private:
  Echo type(std::uint8_t byte);

  std::string line_;
  std::size_t capacity_ = kMaxLength;
  bool after_extended_ = false;
  bool refused_ = false;    // a key came while the line was full
  bool token_cut_ = false;  // the first refused key went on with the line's last token
};

}  // namespace platform
