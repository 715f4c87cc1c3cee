#pragma once
// Brings a real terminal to what the screen model holds, sending only what changed.
// Every cell is placed explicitly, so the terminal's deferred wrap at the last column
// never decides where text goes. Only VT100 sequences: scrolling is done by line feeds
// at the bottom margin of a scroll region, which every terminal of that class knows.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace platform {

class AnsiRenderer {
 public:
  explicit AnsiRenderer(bool colors) : colors_(colors) {}

  // Bytes that take the terminal from what it shows to the model.
  std::string render(const Screen& screen);
  // Another program drew meanwhile: the next render paints every cell over what is there.
  void forget();
  // The next render clears the terminal and paints every cell (after a resize or a stop).
  void repaint();

  // Puts the terminal's attributes, scroll region and cursor back to normal.
  static std::string_view reset_sequence();
  // On a cleared terminal of cols x rows, in rows that fit it: the size the programs need, and
  // this one.
  static std::string small_window_notice(int cols, int rows);

 private:
  void follow_scrolls(const Screen& screen, std::string& out);
  void forget_rows(int top, int bottom, int left, int right);
  void move_to(int x, int y, std::string& out);
  void set_attr(std::uint8_t attr, std::string& out);

  bool colors_;
  bool reset_ = true;  // the scroll region and attributes are not known
  bool clear_ = true;  // the terminal is to be cleared first
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> shown_{};
  std::array<std::array<bool, Screen::kCols>, Screen::kRows> known_{};
  std::uint64_t scrolls_ = 0;
  int x_ = 0, y_ = 0;  // 0: the terminal's cursor position is not known
  int attr_ = -1;      // -1: the terminal's attributes are not known
};

}  // namespace platform
