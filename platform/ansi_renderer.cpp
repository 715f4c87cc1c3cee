#include "platform/ansi_renderer.h"

#include <algorithm>

#include <string>

#include "platform/cp852.h"

namespace platform {
namespace {

// The console's colour numbers in the order of the ANSI colours.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string scroll_region(int top, int bottom) {
  return "\x1b[" + std::to_string(top) + ";" + std::to_string(bottom) + "r";
}

}  // namespace

// Resetting the scroll region homes the cursor: save and restore it around that.
std::string_view AnsiRenderer::reset_sequence() { return "\x1b[0m\x1b" "7\x1b[r\x1b" "8\x1b[?25h"; }

std::string AnsiRenderer::small_window_notice(int cols, int rows) {
  const std::string text = to_cp852("Az ablak mérete ") + std::to_string(cols) + "x" + std::to_string(rows) +
                           to_cp852(", legalább ") + std::to_string(Screen::kCols) + "x" +
                           std::to_string(Screen::kRows) + to_cp852(" kell (Ctrl-C: kilépés).");
  // Rows short of the last column, so no terminal wraps them itself; broken at blanks.
  const std::size_t width = cols >= 2 ? static_cast<std::size_t>(cols - 1) : text.size();
  std::string wrapped, row;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word(text.data() + start, end - start);
    if (!row.empty() && row.size() + 1 + word.size() > width) {
      wrapped += row + "\r\n";
      row.clear();
    }
    if (!row.empty()) row += ' ';
    row += word;
    for (; row.size() > width; row.erase(0, width)) wrapped += row.substr(0, width) + "\r\n";  // a word too long
    start = end + 1;
  }
  return "\x1b[0m\x1b[r\x1b[2J\x1b[H" + cp852_to_utf8(wrapped + row);
}

void AnsiRenderer::forget() {
  reset_ = true;
  forget_rows(1, Screen::kRows, 1, Screen::kCols);
}

void AnsiRenderer::repaint() {
  forget();
  clear_ = true;
}

void AnsiRenderer::forget_rows(int top, int bottom, int left, int right) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) known_[y - 1][x - 1] = false;
  }
}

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
  // Terminals of this class scroll whole rows only: a narrower window is painted anew.
  if (w.left != 1 || w.right != Screen::kCols || count >= static_cast<std::uint64_t>(height)) {
    forget_rows(w.top, w.bottom, w.left, w.right);
    return;
  }
  const int n = static_cast<int>(count);
  const bool whole_screen = w.top == 1 && w.bottom == Screen::kRows;  // the region always set
  if (!whole_screen) out += scroll_region(w.top, w.bottom);
  out += "\x1b[" + std::to_string(w.bottom) + ";1H";
  out.append(static_cast<std::size_t>(n), '\n');
  x_ = 1;
  y_ = w.bottom;
  if (!whole_screen) {
    out += scroll_region(1, Screen::kRows);
    x_ = y_ = 0;  // setting the scroll region homes the cursor
  }
  for (int y = w.top; y <= w.bottom - n; ++y) {
    shown_[y - 1] = shown_[y - 1 + n];
    known_[y - 1] = known_[y - 1 + n];
  }
  // Rows scrolled in are filled by the terminal in its own way: paint them again.
  forget_rows(w.bottom - n + 1, w.bottom, 1, Screen::kCols);
}

std::string AnsiRenderer::render(const Screen& screen) {
  std::string out;
  if (reset_) {
    out += "\x1b[0m" + scroll_region(1, Screen::kRows);
    if (clear_) out += "\x1b[2J";
    reset_ = clear_ = false;
    scrolls_ = screen.scroll_count();  // every cell is painted anyway
    x_ = y_ = 0;
    attr_ = -1;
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
