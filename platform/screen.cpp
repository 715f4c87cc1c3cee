/*
 * Applies console bytes to a grid of cells: put separates controls from symbols, put_symbol stores
 * a cell and advances the cursor, and line_feed scrolls once the window's bottom row is reached.
 * The cursor is held in absolute 1-based coordinates and stays inside the window, so put_symbol
 * can index cells_ without a check.
 */
#include "platform/screen.h"

namespace platform {

void Screen::fill_row(int y, int from, int to) {
  for (int x = from; x <= to; ++x) cells_[y - 1][x - 1] = Cell{' ', attr_};
}

void Screen::clear() {
  for (int y = window_.top; y <= window_.bottom; ++y) fill_row(y, window_.left, window_.right);
  x_ = window_.left;
  y_ = window_.top;
}

void Screen::set_window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kCols || bottom > kRows || left > right || top > bottom) return;
  window_ = Window{left, top, right, bottom};
  x_ = left;
  y_ = top;
}

void Screen::go_to(int x, int y) {
  // In a window whose left column is 10, x = 3 gives 10 + 3 - 1 = 12.
  const int ax = window_.left + x - 1;
  const int ay = window_.top + y - 1;
  if (x < 1 || y < 1 || ax > window_.right || ay > window_.bottom) return;
  x_ = ax;
  y_ = ay;
}

void Screen::scroll_up() {
  // Copying from the top down reads each row before it is overwritten.
  for (int y = window_.top; y < window_.bottom; ++y) {
    for (int x = window_.left; x <= window_.right; ++x) cells_[y - 1][x - 1] = cells_[y][x - 1];
  }
  fill_row(window_.bottom, window_.left, window_.right);
  ++scrolls_;
}

void Screen::line_feed() {
  if (y_ < window_.bottom) {
    ++y_;
  } else {
    scroll_up();
  }
}

PutEffect Screen::put(std::uint8_t byte) {
  switch (byte) {
    case 7: return {};
    case 8:
      if (x_ > window_.left) --x_;
      return {};
    case 10: line_feed(); return {.line_feed = true};
    case 13: x_ = window_.left; return {};
    default: return put_symbol(byte);
  }
}

PutEffect Screen::put_symbol(std::uint8_t byte) {
  cells_[y_ - 1][x_ - 1] = Cell{byte, attr_};
  if (x_ < window_.right) {
    ++x_;
    return {.symbol = true};
  }
  // The cursor is already on the next row once the last column is written.
  x_ = window_.left;
  line_feed();
  return {.symbol = true, .line_feed = true};
}

std::string Screen::row_text(int y) const {
  std::string text;
  for (const Cell& c : cells_[y - 1]) text += static_cast<char>(c.ch);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace platform
