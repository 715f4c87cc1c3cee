#pragma once
// Scanbench in process for its dialogue tests: typed keys in, the screen at every key wait out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/random.h"
#include "scan/scanbench.h"
#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "testing/memory_folder.h"
#include "testing/recording_launcher.h"
#include "testing/test_backend.h"

namespace scanbench_test {

using scanbench::Scanbench;
using test_doubles::ControlledClock;

// Piped keys, and the given clock.
inline testing_support::RunOptions scan_options(std::string typed, platform::Clock& clock) {
  testing_support::RunOptions options;
  options.typed = std::move(typed);
  options.keyboard = test_doubles::TestBackend::Keyboard::piped;
  options.clock = &clock;
  return options;
}

// Scanbench in process, with a clock that advances one hundredth a reading: every form
// then makes 99 runs in 101 hundredths.
struct ScanRun {
  explicit ScanRun(std::string typed) : runner(scan_options(std::move(typed), clock)) {}

  // Runs a part of the program, or all of it: its status, 0 for a part that returns.
  template <class Part>
  int run(Part part) {
    return runner.run([&](platform::Machine&) { return part(*program); });
  }
  int run() {
    return run([](Scanbench& p) { return p.run(); });
  }
  const platform::Screen& screen() const { return runner.console.screen(); }
  // The screen while the program waited for byte k of the script.
  const platform::Screen& at(std::size_t k) const { return keyboard.key_waits.at(k); }

  ControlledClock clock{0, 1};
  testing_support::ProgramRunner runner;
  test_doubles::TestBackend& keyboard = runner.backend;
  std::unique_ptr<Scanbench> program = std::make_unique<Scanbench>(runner.machine);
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
