/*
 * Feeds bytes to a Screen one at a time and checks the text, attributes, cursor and scrolling that
 * result. Rows and columns count from 1 on a screen of 80 by 25. The cursor carries over between
 * writes, so the steps of a test depend on their order.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Screen;

void put_text(Screen& s, const std::string& text) {
  for (char c : text) s.put(static_cast<std::uint8_t>(c));
}

TEST(Screen, ControlBytesMoveTheCursorAndOthersAreSymbols) {
  Screen s;
  put_text(s, "abc\rX\n");
  EXPECT_EQ(s.row_text(1), "Xbc");
  EXPECT_EQ(s.where_x(), 2) << "LF keeps the column";
  EXPECT_EQ(s.where_y(), 2);
  put_text(s, "\b\x07Y");
  EXPECT_EQ(s.row_text(2), "Y") << "backspace goes back one column, byte 7 is ignored";
  put_text(s, std::string("\x01\x1b", 2));
  EXPECT_EQ(s.row_text(2), "Y\x01\x1b");
  put_text(s, "\r\b");
  EXPECT_EQ(s.where_x(), 1) << "backspace stops at column 1";
}

TEST(Screen, TheCursorIsInColumnOneOfTheNextRowRightAfterColumn80) {
  Screen s;
  put_text(s, std::string(80, 'a'));
  EXPECT_EQ(s.where_x(), 1);
  EXPECT_EQ(s.where_y(), 2);
  put_text(s, "b");
  EXPECT_EQ(s.row_text(2), "b");
}

TEST(Screen, LineFeedOnTheLastRowScrollsWithTheCurrentAttribute) {
  Screen s;
  put_text(s, "first");
  // Goes from row 1 to row 25 without scrolling; the one scroll counted below comes from the line
  // end after "last".
  for (int i = 0; i < 24; ++i) put_text(s, "\r\n");
  put_text(s, "last");
  s.set_background(1);
  put_text(s, "\r\n");
  EXPECT_EQ(s.row_text(1), "");
  EXPECT_EQ(s.row_text(24), "last");
  EXPECT_EQ(s.cell(1, 25).attr, 0x17);
  EXPECT_EQ(s.scroll_count(), 1u);
  // Writing the last cell of the screen scrolls at once.
  s.go_to(80, 25);
  put_text(s, "z");
  EXPECT_EQ(s.row_text(24).back(), 'z');
  EXPECT_EQ(s.where_y(), 25);
  EXPECT_EQ(s.where_x(), 1);
}

TEST(Screen, AttributesKeepOnlyThreeBackgroundBitsAndTheIntensityBit) {
  Screen s;
  s.set_text_color(4);
  // Background 15 is cut to 7, giving 0x70 + 4 = 0x74; intensity adds 0x08.
  s.set_background(15);
  EXPECT_EQ(s.attr(), 0x74);
  s.set_intensity(true);
  EXPECT_EQ(s.attr(), 0x7C);
  s.set_intensity(false);
  EXPECT_EQ(s.attr(), 0x74);
}

TEST(Screen, WindowBoundsClearingScrollingAndCoordinates) {
  Screen s;
  put_text(s, "outside");
  // The window is 10 columns by 2 rows. The ten digits fill its first row and "ab" goes to the
  // second, leaving the cursor at 3, 2 counted from the window's corner.
  s.set_window(11, 3, 20, 4);
  s.clear();
  put_text(s, "0123456789ab");
  EXPECT_EQ(s.row_text(3), std::string(10, ' ') + "0123456789");
  EXPECT_EQ(s.where_x(), 3);
  EXPECT_EQ(s.where_y(), 2);
  put_text(s, "\r\n");
  EXPECT_EQ(s.row_text(3), std::string(10, ' ') + "ab") << "scrolled inside the window";
  EXPECT_EQ(s.row_text(1), "outside");
}

}  // namespace
