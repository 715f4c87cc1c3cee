#include "platform/ansi_renderer.h"

#include "platform/cp852.h"

namespace platform {
namespace {

// The console's colour numbers in the order of the ANSI colours.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

// Resetting the scroll region homes the cursor: save and restore it around that.
std::string_view AnsiRenderer::reset_sequence() { return "\x1b[0m\x1b" "7\x1b[r\x1b" "8\x1b[?25h"; }

void AnsiRenderer::move_to(int x, int y, std::string& out) {
  if (x == x_ && y == y_) return;
  out += "\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H";
  x_ = x;
  y_ = y;
}

void AnsiRenderer::set_attr(std::uint8_t attr, std::string& out) {
  if (attr == attr_) return;
  attr_ = attr;
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  if (!colors_) {
    out += (fg & 0x08) ? "\x1b[0;1m" : "\x1b[0m";
    return;
  }
  const int fg_code = fg < 8 ? 30 + kAnsiColor[fg] : 90 + kAnsiColor[fg - 8];
  out += "\x1b[0;" + std::to_string(fg_code) + ";" + std::to_string(40 + kAnsiColor[bg]) + "m";
}

void AnsiRenderer::follow_scrolls(const Screen& screen, std::string& out) {
  const std::uint64_t count = screen.scroll_count() - scrolls_;
  scrolls_ = screen.scroll_count();
  if (count == 0) return;
  const Window& w = screen.window();
  const int height = w.bottom - w.top + 1;
  const bool full_width = w.left == 1 && w.right == Screen::kCols;
  const int n = count < static_cast<std::uint64_t>(height) ? static_cast<int>(count) : height;
  if (full_width && n < height) {
    out += "\x1b[" + std::to_string(w.top) + ";" + std::to_string(w.bottom) + "r";
    out += "\x1b[" + std::to_string(n) + "S";
    out += "\x1b[1;" + std::to_string(Screen::kRows) + "r";
    x_ = y_ = 0;  // setting the scroll region homes the cursor
    for (int y = w.top; y <= w.bottom - n; ++y) {
      shown_[y - 1] = shown_[y - 1 + n];
      known_[y - 1] = known_[y - 1 + n];
    }
  }
  // Rows scrolled in are filled by the terminal in its own way: paint them again.
  for (int y = w.bottom - n + 1; y <= w.bottom; ++y) {
    for (int x = w.left; x <= w.right; ++x) known_[y - 1][x - 1] = false;
  }
  if (!full_width || n >= height) {
    for (int y = w.top; y <= w.bottom; ++y) {
      for (int x = w.left; x <= w.right; ++x) known_[y - 1][x - 1] = false;
    }
  }
}

std::string AnsiRenderer::render(const Screen& screen) {
  std::string out;
  if (!started_) {
    started_ = true;
    scrolls_ = screen.scroll_count();
    out += "\x1b[0m\x1b[1;25r\x1b[2J";
    x_ = y_ = 0;
  }
  follow_scrolls(screen, out);
  for (int y = 1; y <= Screen::kRows; ++y) {
    for (int x = 1; x <= Screen::kCols; ++x) {
      const Cell& cell = screen.cell(x, y);
      if (known_[y - 1][x - 1] && shown_[y - 1][x - 1] == cell) continue;
      move_to(x, y, out);
      set_attr(cell.attr, out);
      append_utf8(out, cp852_glyph(cell.ch));
      shown_[y - 1][x - 1] = cell;
      known_[y - 1][x - 1] = true;
      // After the last column the terminal holds a deferred wrap: place the next cell anew.
      if (++x_ > Screen::kCols) x_ = y_ = 0;
    }
  }
  move_to(screen.cursor_x(), screen.cursor_y(), out);
  return out;
}

}  // namespace platform
