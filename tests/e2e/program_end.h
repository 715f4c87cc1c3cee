#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "pty_session.h"

namespace e2e {

// Presses `key` at a program's last wait: it must end with status 0, the terminal modes as
// they were before it started.
inline void expect_key_ends_it(PtySession& s, std::string_view key) {
  s.send(key);
  const auto end = s.wait_exit(std::chrono::seconds(20));
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
  EXPECT_TRUE(same_modes(s.termios_now(), s.termios_at_start()));
}

}  // namespace e2e
