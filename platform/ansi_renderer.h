#pragma once
// Brings a real terminal to what the screen model holds, sending only what changed.
// Every cell is placed explicitly, so the terminal's deferred wrap at the last column
// never decides where text goes. Only VT100 sequences and the ANSI colours: scrolling is
// done by line feeds at the bottom margin of a scroll region, which every terminal of that
// class knows. Everything it sends, besides the cells' characters in UTF-8:
//
//   ESC [ y ; x H      CUP      cursor to row y, column x
//   ESC [ H            CUP      cursor home (the small-window notice)
//   ESC [ 2 J          ED       erase the whole screen
//   ESC [ t ; b r      DECSTBM  scroll region rows t to b (homes the cursor)
//   ESC [ r            DECSTBM  scroll region the whole screen (homes the cursor)
//   LF                          at the region's bottom row: scroll the region up a row
//   ESC [ 0 m          SGR      normal attributes
//   ESC [ 0 ; 1 m      SGR      bold: a bright text colour without colours (NO_COLOR)
//   ESC [ 0 ; f ; b m  SGR      text colour f (30-37, bright 90-97), background b (40-47)
//   ESC 7, ESC 8       DECSC    save the cursor, and DECRC restore it (around a region reset)
//   ESC [ ? 25 h       DECTCEM  show the cursor (on the way out)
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
