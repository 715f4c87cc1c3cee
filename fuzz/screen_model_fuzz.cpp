// Any output through the console keeps the model sound (the cursor in the window, nothing
// written outside it), and the terminal renderer brings a real terminal emulator to exactly
// the model: every cell's glyph and colours, and the cursor.
#include <array>
#include <string>

#include <vterm.h>

#include "fuzz_console.h"
#include "platform/ansi_renderer.h"
#include "platform/cp852.h"

namespace {

// The console's colours among the ANSI ones.
constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// Collects what every present renders, in order, in one string that check_terminal replays at the
// end. Keyboard reads get the end of input and pauses take no time. Ending the program throws, and
// as the target does not catch that, it would stop the fuzzer.
class RenderingBackend final : public platform::ConsoleBackend {
 public:
  void present(const platform::Screen& screen) override { out += renderer.render(screen); }
  int next_byte(int) override { return kEndOfInput; }
  void pause(int) override {}
  [[noreturn]] void end_program(int status) override { throw test_doubles::ProgramEnded{status}; }

  platform::AnsiRenderer renderer{true};
  std::string out;
};

using Cells = std::array<std::array<platform::Cell, platform::Screen::kCols>, platform::Screen::kRows>;

// Copies the cells so that a write can be compared with the state before it. Screen coordinates
// count from 1, the array's indices from 0.
Cells cells_of(const platform::Screen& screen) {
  Cells cells;
  for (int y = 1; y <= platform::Screen::kRows; ++y)
    for (int x = 1; x <= platform::Screen::kCols; ++x) cells[y - 1][x - 1] = screen.cell(x, y);
  return cells;
}

// Window and cursor are both compared as screen positions counted from 1, with the edges included,
// so a window of a single cell is valid.
void check_model(const platform::Screen& screen) {
  const platform::Window& w = screen.window();
  fuzzing::require(1 <= w.left && w.left <= w.right && w.right <= 80 && 1 <= w.top && w.top <= w.bottom &&
                       w.bottom <= 25,
                   "the window on the screen");
  fuzzing::require(w.left <= screen.cursor_x() && screen.cursor_x() <= w.right && w.top <= screen.cursor_y() &&
                       screen.cursor_y() <= w.bottom,
                   "the cursor in the window");
}

// Writing changes cells of the window only.
void check_outside_unchanged(const Cells& before, const platform::Screen& screen) {
  const platform::Window& w = screen.window();
  for (int y = 1; y <= platform::Screen::kRows; ++y)
    for (int x = 1; x <= platform::Screen::kCols; ++x) {
      const bool inside = w.left <= x && x <= w.right && w.top <= y && y <= w.bottom;
      if (!inside) fuzzing::require(before[y - 1][x - 1] == screen.cell(x, y), "nothing written outside the window");
    }
}

// Feeds the whole output to a fresh emulator of the screen's size, so the final picture is
// compared and not the steps on the way. UTF-8 must be on before the bytes go in, because the
// cells are compared as Unicode characters.
void check_terminal(const std::string& bytes, const platform::Screen& screen) {
  VTerm* vt = vterm_new(platform::Screen::kRows, platform::Screen::kCols);
  vterm_set_utf8(vt, 1);
  VTermScreen* vs = vterm_obtain_screen(vt);
  vterm_screen_reset(vs, 1);
  vterm_input_write(vt, bytes.data(), bytes.size());
  for (int y = 1; y <= platform::Screen::kRows; ++y)
    for (int x = 1; x <= platform::Screen::kCols; ++x) {
      VTermScreenCell cell;
      // The emulator takes the row first and counts from 0, the model takes the column first and
      // counts from 1.
      vterm_screen_get_cell(vs, VTermPos{y - 1, x - 1}, &cell);
      const platform::Cell& model = screen.cell(x, y);
      // An emulator cell without a character holds 0 and counts as a blank. A model character 0
      // may appear as its glyph or as a blank.
      const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      fuzzing::require(shown == platform::cp852_glyph(model.ch) || (model.ch == 0 && shown == U' '),
                       "the terminal shows the model's glyph");
      const int fg = model.attr & 0x0F;
      const int bg = (model.attr >> 4) & 0x07;
      // The colour is a union, so its index may be read only once the colour is known to be an
      // indexed one.
      fuzzing::require(VTERM_COLOR_IS_INDEXED(&cell.fg) && VTERM_COLOR_IS_INDEXED(&cell.bg), "colours set");
      // Bit 3 of the text colour stays as it is and the low three bits go through kAnsi. Attribute
      // 0x1E has text colour 14, which becomes 8 + kAnsi[6] = 11, and background 1, which becomes
      // kAnsi[1] = 4.
      fuzzing::require(cell.fg.indexed.idx == (fg & 8) + kAnsi[fg & 7], "the model's text colour");
      fuzzing::require(cell.bg.indexed.idx == kAnsi[bg], "the model's background");
    }
  VTermPos cursor;
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &cursor);
  fuzzing::require(cursor.row + 1 == screen.cursor_y() && cursor.col + 1 == screen.cursor_x(),
                   "the terminal's cursor where the model's is");
  vterm_free(vt);
}

}  // namespace

// Reads the input as a small program: bytes below 0xF0 are text, the others are commands followed
// by their operands. No byte is set aside for settings, and an empty input still compares the
// starting screen with the terminal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RenderingBackend backend;
  platform::Console console(backend);
  std::size_t i = 0;
  // Operands missing at the end of the input read as 0, so a command cut short still runs.
  auto next = [&]() -> int { return i < size ? data[i++] : 0; };
  while (i < size) {
    if (data[i] < 0xF0) {  // a run of text, as a program writes it
      std::size_t end = i;
      while (end < size && data[end] < 0xF0) ++end;
      const bool whole_screen = console.screen().window() == platform::Window{};
      // With the default window the check is skipped, so the costly copy is too; the empty Cells
      // is then never compared.
      const Cells before = whole_screen ? Cells{} : cells_of(console.screen());
      console.write({reinterpret_cast<const char*>(data + i), end - i});
      if (!whole_screen) check_outside_unchanged(before, console.screen());
      i = end;
    } else {
      const int byte = next();
      switch (byte) {
        case 0xF0: console.write_char(static_cast<std::uint8_t>(next())); break;
        case 0xF1: console.writeln(); break;
        case 0xF2: {
          // The ranges, 0 to 83 and 0 to 27, go past the 80 by 25 screen on both sides, so
          // positions off the screen are tried as well.
          const int x = next() % 84, y = next() % 28;
          console.go_to(x, y);
          break;
        }
        case 0xF3: {
          // Separate declarations fix the order in which the operands are read; inside the call's
          // argument list it would be unspecified.
          const int l = next() % 84, t = next() % 28, r = next() % 84, b = next() % 28;
          console.set_window(l, t, r, b);
          break;
        }
        case 0xF4: console.text_color(next()); break;
        case 0xF5: console.text_background(next()); break;
        case 0xF6: console.high_video(); break;
        case 0xF7: console.low_video(); break;
        case 0xF8: console.clear_screen(); break;
        // This and the next command go to the renderer directly, not through the console; the
        // final comparison must hold all the same.
        case 0xF9: backend.renderer.forget(); break;
        case 0xFA: backend.renderer.repaint(); break;
        case 0xFB: console.write_int(static_cast<std::int8_t>(next()), next() % 90); break;
        // 0xFC to 0xFF are written as characters themselves, since a text run stops before them.
        default: console.write_char(static_cast<std::uint8_t>(byte)); break;
      }
    }
    // Checked after every text run and every command, so a broken window or cursor shows at the
    // step that caused it.
    check_model(console.screen());
  }
  console.go_to(console.where_x(), console.where_y());  // a last present
  check_terminal(backend.out, console.screen());
  return 0;
}
