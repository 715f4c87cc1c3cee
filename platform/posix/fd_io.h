#pragma once
// Byte I/O on file descriptors for the console backends.
#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// Writes everything, retrying after interruptions; false when the descriptor fails.
bool write_all(int fd, std::string_view bytes);

// The keyboard's bytes, read in blocks. A program started in between, the program that
// started this one and the next command of a script read the same descriptor, so what this
// program has not used must still be there for them: a pipe is peeked and only the bytes
// handed out are taken from it, a file is sought back (also when the reader goes).
class KeyboardReader {
 public:
  explicit KeyboardReader(int fd);
  ~KeyboardReader();
  KeyboardReader(const KeyboardReader&) = delete;
  KeyboardReader& operator=(const KeyboardReader&) = delete;

  // One byte, or ConsoleBackend::kEndOfInput / kTimedOut; a negative timeout waits without limit.
  int next(int timeout_ms);
  bool is_terminal() const { return kind_ == Kind::terminal; }
  // Takes the next byte if it is `byte` and is there already.
  void drop_if_next(unsigned char byte);
  // Before another program reads the descriptor: the bytes not handed out yet go back to a
  // pipe or a file. A terminal's type-ahead stays here.
  void give_back();
  // A terminal's keys typed so far move into the buffer, where drop_typed() leaves them.
  void keep_typed_ahead();
  // A terminal forgets the keys typed since keep_typed_ahead().
  void drop_typed();

 private:
  enum class Kind { terminal, pipe, file, other };
  bool wait_readable(int timeout_ms);
  // Bytes into the buffer: their count, 0 at the end of input.
  std::size_t fill();
  std::size_t peek_pipe();
  void take_from_pipe(std::size_t count);

  int fd_;
  Kind kind_;
  int peek_[2] = {-1, -1};  // pipe: a private pipe that receives copies of the waiting bytes
  std::array<unsigned char, 16384> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace platform
