#include "pty_session.h"
#include <gtest/gtest.h>
#include <cstdio>
using namespace std::chrono_literals;
TEST(Probe, Colours) {
  e2e::PtySession s({"/bin/sh", "-c", "printf '\\033[31mA\\033[91mB\\033[38;5;1mC\\033[38;5;9mD\\033[38;5;200mE\\033[38;2;1;2;3mF\\033[0mG\\033[1;31mH\\033[0;44m\\033[2J\\033[0;45m\\033[5;1H\\033[K\\033[0m\\033[3;1H\\033[31mA\\033[91mB\\033[38;5;1mC\\033[38;5;9mD\\033[38;5;200mE\\033[38;2;1;2;3mF\\033[0mG\\033[1;31mH\\033[0;1;91mI\\033[0;7mJ\\033[0;4;5mK'; sleep 0.2"});
  s.wait_exit(5s);
  for (int x = 1; x <= 11; ++x) { auto c = s.cell(x, 3); std::printf("%d '%s' bold=%d fg=%d bg=%d fgd=%d bgd=%d\n", x, c.ch.c_str(), c.bold, c.fg_index, c.bg_index, c.fg_default, c.bg_default); }
  auto c = s.cell(40, 10); std::printf("erase2J '%s' fg=%d bg=%d fgd=%d bgd=%d\n", c.ch.c_str(), c.fg_index, c.bg_index, c.fg_default, c.bg_default);
  c = s.cell(40, 5); std::printf("EL '%s' fg=%d bg=%d fgd=%d bgd=%d\n", c.ch.c_str(), c.fg_index, c.bg_index, c.fg_default, c.bg_default);
  std::printf("row1=[%s] cur=%d,%d\n", s.row(1).c_str(), s.cursor_row(), s.cursor_col());
}
