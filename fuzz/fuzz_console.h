#pragma once
// What the fuzz targets share: a console backend that records every byte written and every
// key read, and a folder whose files arrive in small pieces, as from a pipe or a slow disk,
// so the readers meet their block ends everywhere.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/program_main.h"
#include "platform/test_backend.h"

namespace fuzzing {

// Stands for a key read in FuzzBackend::seen.
inline constexpr int kKeyRead = -1;

// Keys from a script, then `filler` for ever (or the end of input when filler is negative).
class FuzzBackend final : public platform::ConsoleBackend {
 public:
  explicit FuzzBackend(std::string keys, int filler = -1, bool terminal = false)
      : keys_(std::move(keys)), filler_(filler), terminal_(terminal) {}

  void wrote(std::uint8_t byte, platform::PutEffect) override { seen.push_back(byte); }
  void present(const platform::Screen&) override {}
  int next_byte(int timeout_ms) override {
    if (next_ < keys_.size()) return record(static_cast<unsigned char>(keys_[next_++]));
    if (filler_ >= 0) return record(filler_);
    return timeout_ms >= 0 ? kTimedOut : kEndOfInput;
  }
  bool keyboard_is_terminal() const override { return terminal_; }
  void pause(int) override {}
  [[noreturn]] void end_program(int status) override { throw platform::ProgramEnded{status}; }

  // The bytes the console wrote, with kKeyRead where a keyboard byte was taken.
  std::vector<int> seen;

 private:
  int record(int byte) {
    seen.push_back(kKeyRead);
    return byte;
  }

  std::string keys_;
  std::size_t next_ = 0;
  int filler_;
  bool terminal_;
};

// Files in memory, read at most `piece` bytes a call.
class PieceFolder final : public platform::Folder {
 public:
  explicit PieceFolder(std::size_t piece) : piece_(piece == 0 ? 1 : piece) {}

  std::unique_ptr<platform::ByteSource> open_for_reading(const std::string& name) override;
  std::unique_ptr<platform::ByteSink> create(const std::string& name) override;

  std::map<std::string, std::string> files;

 private:
  std::size_t piece_;
};

// Ends the fuzzer with a message when a property does not hold.
inline void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

// Runs a program body on the backend and folder; the status, also of an error stop.
int run_body(platform::ProgramBody body, FuzzBackend& backend, platform::Folder& folder,
             const std::vector<std::string>& arguments);

// A converter's run on a fuzz input: the first byte sets the size of the pieces the input is
// read in, the rest is the input file; `convert` reads it and writes the output.
struct Conversion {
  std::string input;
  std::string output;
};
Conversion convert(const std::uint8_t* data, std::size_t size,
                   void (*convert)(platform::TextFile& input, platform::TextFile& output));

// The lines of a text file up to its first byte 26; CR LF, LF and CR each end one.
std::vector<std::string> text_file_lines(const std::string& file);

// The bytes the console would write for text, as the model takes them.
void append(std::vector<int>& out, std::string_view text);
// The title line of the file programs' UJLAP.
void append_title(std::vector<int>& out, std::string_view title);

}  // namespace fuzzing
