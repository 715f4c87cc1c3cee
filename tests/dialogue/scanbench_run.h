#pragma once
// Scanbench in process for its dialogue tests: typed keys in, the screen at every key wait out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/console.h"
#include "platform/random.h"
#include "scan/scanbench.h"
#include "support/controlled_clock.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"
#include "testing/recording_launcher.h"
#include "testing/test_backend.h"

namespace scanbench_test {

using scanbench::Scanbench;
using testing_support::ControlledClock;

// Typed bytes in; the screen as it stood each time the program asked for the next byte.
class Keyboard final : public platform::ConsoleBackend {
 public:
  explicit Keyboard(std::string typed) : typed_(std::move(typed)) {}
  void present(const platform::Screen& screen) override { screen_ = &screen; }
  int next_byte(int) override {
    if (on_wait) on_wait();
    if (screen_ != nullptr) waits.push_back(*screen_);
    if (next_ >= typed_.size()) return kEndOfInput;
    return static_cast<unsigned char>(typed_[next_++]);
  }
  void pause(int) override {}
  [[noreturn]] void end_program(int status) override { throw test_doubles::ProgramEnded{status}; }

  std::vector<platform::Screen> waits;  // waits[k]: the screen before byte k was read
  std::function<void()> on_wait;        // called before each byte is read

 private:
  std::string typed_;
  std::size_t next_ = 0;
  const platform::Screen* screen_ = nullptr;
};

// Scanbench in process, with a clock that advances one hundredth a reading: every form
// then makes 99 runs in 101 hundredths.
struct ScanRun {
  explicit ScanRun(std::string typed) : keyboard(std::move(typed)) {}

  // Runs a part of the program, or all of it: its status, 0 for a part that returns.
  template <class Part>
  int run(Part part) {
    try {
      if constexpr (std::is_void_v<decltype(part(*program))>) {
        part(*program);
        return 0;
      } else {
        return part(*program);
      }
    } catch (const test_doubles::ProgramEnded& end) {
      return end.status;
    }
  }
  int run() {
    return run([](Scanbench& p) { return p.run(); });
  }
  const platform::Screen& screen() const { return console.screen(); }
  // The screen while the program waited for byte k of the script.
  const platform::Screen& at(std::size_t k) const { return keyboard.waits.at(k); }

  Keyboard keyboard;
  platform::Console console{keyboard};
  ControlledClock clock{0, 1};
  platform::Random random;
  test_doubles::MemoryFolder folder;
  test_doubles::RecordingLauncher launcher;
  std::vector<std::string> arguments;
  platform::Machine machine{console, clock, random, arguments, folder, launcher};
  std::unique_ptr<Scanbench> program = std::make_unique<Scanbench>(machine);
};

inline std::vector<std::string> rows(const platform::Screen& screen, int from, int to) {
  std::vector<std::string> out;
  for (int y = from; y <= to; ++y) out.push_back(testing_support::utf8_row(screen, y));
  return out;
}

inline std::string text(const platform::Screen& screen) {
  std::string out;
  for (const std::string& row : rows(screen, 1, 25)) out += row + "\n";
  return out;
}

// What a user types, with the place of each key whose wait a test looks at.
struct Script {
  std::string typed;
  // Appends keys; returns the index of the last one.
  std::size_t then(std::string_view keys) {
    typed += keys;
    return typed.size() - 1;
  }
};

inline const std::string kLengthPrompt = "Sorozathossz [11..100000]:";
inline const std::string kDegreePrompt11 = "Rendezetlenségi fok (0..1; ajánlott:0.09091):";

// The key prompts stand at column 35 of the last row, the cursor right after them.
inline void expect_key_wait(const platform::Screen& screen, std::string_view prompt, std::uint8_t attr) {
  EXPECT_EQ(testing_support::utf8_row(screen, 25), std::string(34, ' ') + std::string(prompt));
  EXPECT_EQ(screen.cell(35, 25).attr, attr);
  EXPECT_EQ(screen.where_y(), 25);
  const auto letters = std::count_if(prompt.begin(), prompt.end(), [](char c) { return (c & 0xC0) != 0x80; });
  EXPECT_EQ(screen.where_x(), 35 + letters);
}

}  // namespace scanbench_test
