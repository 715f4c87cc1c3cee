#pragma once
// The 80x25 text screen as the programs see it; every backend shows this model.
#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Inclusive screen coordinates, 1-based.
struct Window {
  int left = 1, top = 1, right = 80, bottom = 25;
  bool operator==(const Window&) const = default;
};

// What one written byte did, for backends that follow the byte stream.
struct PutEffect {
  bool symbol = false;     // a character landed in a cell
  bool line_feed = false;  // the cursor went down a row (LF or wrap after the last column)
};

class Screen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;

  // Clears the window with the current attribute; cursor to its top-left corner.
  void clear();
  void set_window(int left, int top, int right, int bottom);
  // Window-relative; positions outside the window are ignored.
  void go_to(int x, int y);
  int where_x() const { return x_ - window_.left + 1; }
  int where_y() const { return y_ - window_.top + 1; }

  void set_text_color(int color) { attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (color & 0x0F)); }
  // Only the three low bits of a background colour count.
  void set_background(int color) { attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((color & 0x07) << 4)); }
  void set_intensity(bool on) { attr_ = static_cast<std::uint8_t>(on ? attr_ | 0x08 : attr_ & ~0x08); }
  std::uint8_t attr() const { return attr_; }

  PutEffect put(std::uint8_t byte);
  // The byte's symbol in the cell, also for the bytes that put() takes as controls.
  PutEffect put_symbol(std::uint8_t byte);

  const Cell& cell(int x, int y) const { return cells_[y - 1][x - 1]; }
  // Row y as code-page-852 bytes, trailing blanks removed.
  std::string row_text(int y) const;
  int cursor_x() const { return x_; }  // absolute
  int cursor_y() const { return y_; }
  const Window& window() const { return window_; }
  // Counts scrolls, so a renderer can shift what it already shows.
  std::uint64_t scroll_count() const { return scrolls_; }

 private:
  void line_feed();
  void scroll_up();
  void fill_row(int y, int from, int to);

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  Window window_{};
  int x_ = 1, y_ = 1;
  std::uint8_t attr_ = 0x07;
  std::uint64_t scrolls_ = 0;
};

}  // namespace platform
