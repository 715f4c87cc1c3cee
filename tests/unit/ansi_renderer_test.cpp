/*
 * Compares the escape sequences the renderer returns with those expected after a change of the
 * screen model. The renderer remembers what it has sent, so the order of calls matters: a first
 * render, its output often dropped, settles that memory, and the next one shows the difference
 * alone. Forgetting or repainting discards the memory and brings the whole screen again. The
 * notice for a small window and the way out are static and need no screen.
 */
#include "platform/ansi_renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AnsiRenderer;
using platform::Screen;

void put_text(Screen& s, const std::string& text) {
  for (char c : text) s.put(static_cast<std::uint8_t>(c));
}

TEST(AnsiRenderer, SendsOnlyWhatChangedAndPlacesTheCursor) {
  Screen screen;
  AnsiRenderer renderer(true);
  renderer.render(screen);
  put_text(screen, "\r\n  ab");
  // Text begins at row 2, column 3: the two blanks equal the cells already there, so the cursor is
  // placed past them.
  EXPECT_EQ(renderer.render(screen), "\x1b[2;3Hab");
  EXPECT_EQ(renderer.render(screen), "") << "nothing changed";
}

TEST(AnsiRenderer, ColoursMapToTheTerminalsAndCodePage852ToUtf8) {
  Screen screen;
  AnsiRenderer renderer(true);
  renderer.render(screen);
  screen.set_text_color(14);  // yellow
  screen.set_background(1);   // blue
  put_text(screen, "\xa1");   // í
  // Colour 14 is bright 6; the terminal numbers yellow 3, so it becomes 90 + 3. Blue, 1, is the
  // terminal's 4, hence 40 + 4. No cursor move is sent, since the cell is at the home position.
  EXPECT_EQ(renderer.render(screen), "\x1b[0;93;44m\xc3\xad");
  AnsiRenderer plain(false);
  EXPECT_EQ(plain.render(screen).find("93"), std::string::npos) << "no colours";
}

TEST(AnsiRenderer, TheCellAfterTheLastColumnIsPlacedExplicitly) {
  Screen screen;
  AnsiRenderer renderer(true);
  renderer.render(screen);
  // The 80 x fill row 1, so y belongs at row 2, column 1, and the move there must stand between
  // them.
  put_text(screen, std::string(80, 'x') + "y");
  const std::string out = renderer.render(screen);
  EXPECT_NE(out.find(std::string(80, 'x') + "\x1b[2;1Hy"), std::string::npos)
      << "the terminal's deferred wrap is never relied on";
}

TEST(AnsiRenderer, ScrollsByLineFeedsAtTheBottomMarginOfTheScrollRegion) {
  Screen screen;
  AnsiRenderer renderer(true);
  put_text(screen, "top");
  renderer.render(screen);
  screen.go_to(1, 25);
  put_text(screen, "\r\n");
  const std::string out = renderer.render(screen);
  // Searching backwards from position 0 can match at the start alone, so this tests a prefix.
  EXPECT_EQ(out.rfind("\x1b[25;1H\n", 0), 0u) << "one line feed on the last row, no CSI S";
  EXPECT_EQ(out.find("top"), std::string::npos) << "the moved rows are not painted again";
}

TEST(AnsiRenderer, AWindowScrollsInARegionOfItsOwnAndANarrowOneIsPaintedAnew) {
  Screen screen;
  AnsiRenderer renderer(true);
  screen.set_window(1, 5, 80, 12);
  put_text(screen, "first");
  renderer.render(screen);
  // Rows count from the window's top: row 8 is screen row 5 + 7 = 12, the window's last, so each
  // of the three line ends scrolls.
  screen.go_to(1, 8);
  put_text(screen, "\r\n\r\n\r\n");
  const std::string out = renderer.render(screen);
  EXPECT_EQ(out.rfind("\x1b[5;12r\x1b[12;1H\n\n\n\x1b[1;25r", 0), 0u) << "three scrolls in one update";
  EXPECT_EQ(out.find("first"), std::string::npos);

  // Columns 10 to 70 leave cells on both sides, which a scroll region, made of full rows, would
  // move too.
  screen.set_window(10, 5, 70, 12);
  put_text(screen, "\r\n");
  screen.go_to(1, 8);
  put_text(screen, "\r\n");
  const std::string narrow = renderer.render(screen);
  // The letter is a usable sign of a region sequence because "first", which holds one, was
  // scrolled out above.
  EXPECT_EQ(narrow.find("r"), std::string::npos) << "no region: the window's cells are placed one by one";
  EXPECT_NE(narrow.find("\x1b[5;10H"), std::string::npos);
}

TEST(AnsiRenderer, ForgettingPaintsEveryCellAgainAndARepaintClearsFirst) {
  Screen screen;
  AnsiRenderer renderer(true);
  put_text(screen, "kept");
  renderer.render(screen);
  renderer.forget();
  const std::string forgotten = renderer.render(screen);
  // Attributes, region and cursor are set anew before the cells, as none is taken as known after
  // forgetting.
  EXPECT_EQ(forgotten.rfind("\x1b[0m\x1b[1;25r\x1b[1;1H", 0), 0u) << "no clearing: " << forgotten;
  EXPECT_NE(forgotten.find("kept"), std::string::npos);
  EXPECT_EQ(renderer.render(screen), "");

  renderer.repaint();
  const std::string repainted = renderer.render(screen);
  EXPECT_EQ(repainted.rfind("\x1b[0m\x1b[1;25r\x1b[2J", 0), 0u);
  EXPECT_NE(repainted.find("kept"), std::string::npos);
}

// Whole at every width, in rows short of the last column, broken at blanks.
TEST(AnsiRenderer, TheSmallWindowNoticeFitsTheWindowItHas) {
  const std::string clear = "\x1b[0m\x1b[r\x1b[2J\x1b[H";
  const struct {
    int cols;
    std::string rows;
  } cases[] = {
      {80, "Az ablak mérete 80x24, legalább 80x25 kell (Ctrl-C: kilépés)."},
      {62, "Az ablak mérete 62x24, legalább 80x25 kell (Ctrl-C: kilépés)."},
      {61, "Az ablak mérete 61x24, legalább 80x25 kell (Ctrl-C:\r\nkilépés)."},
      {40, "Az ablak mérete 40x24, legalább 80x25\r\nkell (Ctrl-C: kilépés)."},
      {12, "Az ablak\r\nmérete\r\n12x24,\r\nlegalább\r\n80x25 kell\r\n(Ctrl-C:\r\nkilépés)."},
      {5,
       "Az\r\nabla\r\nk\r\nmére\r\nte\r\n5x24\r\n,\r\nlega\r\nlább\r\n80x2\r\n5\r\nkell\r\n(Ctr\r\nl-C:\r\nkilé\r\npés)"
       "\r\n."},
  };
  // A row takes at most cols - 1 characters, é counting as one despite its two bytes. The sentence
  // has 61, so it is whole at 62 and broken at 61; at 5, a word over 4 is cut, "ablak" into "abla"
  // and "k".
  for (const auto& c : cases) EXPECT_EQ(AnsiRenderer::small_window_notice(c.cols, 24), clear + c.rows) << c.cols;
}

TEST(AnsiRenderer, TheWayOutResetsAttributesAndRegionKeepingTheCursorAndShowsIt) {
  // Resetting the region sends the cursor home, so it is saved (ESC 7) before and restored (ESC 8)
  // after. The literals are split because a hex escape would swallow the digit that follows.
  EXPECT_EQ(AnsiRenderer::reset_sequence(),
            "\x1b[0m\x1b"
            "7\x1b[r\x1b"
            "8\x1b[?25h");
}

}  // namespace
