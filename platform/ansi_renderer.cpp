#include "platform/ansi_renderer.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/cp852.h"
#include "platform/language.h"

namespace platform {
namespace {

// Every sequence the header lists, spelled here and nowhere else.
constexpr std::string_view kCsi = "\x1b[";
constexpr std::string_view kNormal = "\x1b[0m";
constexpr std::string_view kBold = "\x1b[0;1m";
constexpr std::string_view kWholeScreenRegion = "\x1b[r";
constexpr std::string_view kClear = "\x1b[2J";
constexpr std::string_view kHome = "\x1b[H";
constexpr std::string_view kSaveCursor =
    "\x1b"
    "7";
constexpr std::string_view kRestoreCursor =
    "\x1b"
    "8";
constexpr std::string_view kShowCursor = "\x1b[?25h";

std::string scroll_region(int top, int bottom) {
  return std::string(kCsi) + std::to_string(top) + ";" + std::to_string(bottom) + "r";
}
std::string cursor_to(int x, int y) { return std::string(kCsi) + std::to_string(y) + ";" + std::to_string(x) + "H"; }
std::string colors(int fg_code, int bg_code) {
  return std::string(kCsi) + "0;" + std::to_string(fg_code) + ";" + std::to_string(bg_code) + "m";
}

// Parts joined at compile time, so that a signal handler can write the whole with one call.
template <const std::string_view&... parts>
struct Joined {
  static constexpr std::size_t kSize = (parts.size() + ...);
  static constexpr std::array<char, kSize> bytes = [] {
    std::array<char, kSize> out{};
    auto at = out.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return out;
  }();
  static constexpr std::string_view value{bytes.data(), kSize};
};

// The console's colour numbers in the order of the ANSI colours.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

// Resetting the scroll region homes the cursor: save and restore it around that.
std::string_view AnsiRenderer::reset_sequence() {
  return Joined<kNormal, kSaveCursor, kWholeScreenRegion, kRestoreCursor, kShowCursor>::value;
}

std::string AnsiRenderer::small_window_notice(int cols, int rows) {
  const std::string text = tr_fill("Az ablak mérete %s, legalább %s kell (Ctrl-C: kilépés).",
                                   {std::to_string(cols) + "x" + std::to_string(rows),
                                    std::to_string(Screen::kCols) + "x" + std::to_string(Screen::kRows)});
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
  return std::string(kNormal) + std::string(kWholeScreenRegion) + std::string(kClear) + std::string(kHome) +
         cp852_to_utf8(wrapped + row);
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
  out += cursor_to(x, y);
  x_ = x;
  y_ = y;
}

void AnsiRenderer::set_attr(std::uint8_t attr, std::string& out) {
  if (attr == attr_) return;
  attr_ = attr;
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  if (!colors_) {
    out += (fg & 0x08) ? kBold : kNormal;
    return;
  }
  const int fg_code = fg < 8 ? 30 + kAnsiColor[fg] : 90 + kAnsiColor[fg - 8];
  out += colors(fg_code, 40 + kAnsiColor[bg]);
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
  out += cursor_to(1, w.bottom);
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
    out += kNormal;
    out += scroll_region(1, Screen::kRows);
    if (clear_) out += kClear;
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
