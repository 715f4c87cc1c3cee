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
  EXPECT_EQ(renderer.render(screen), "\x1b[0;93;44m\xc3\xad");
  AnsiRenderer plain(false);
  EXPECT_EQ(plain.render(screen).find("93"), std::string::npos) << "no colours";
}

TEST(AnsiRenderer, TheCellAfterTheLastColumnIsPlacedExplicitly) {
  Screen screen;
  AnsiRenderer renderer(true);
  renderer.render(screen);
  put_text(screen, std::string(80, 'x') + "y");
  const std::string out = renderer.render(screen);
  EXPECT_NE(out.find(std::string(80, 'x') + "\x1b[2;1Hy"), std::string::npos)
      << "the terminal's deferred wrap is never relied on";
}

TEST(AnsiRenderer, FollowsAScrollWithinTheScrollRegion) {
  Screen screen;
  AnsiRenderer renderer(true);
  put_text(screen, "top");
  renderer.render(screen);
  screen.go_to(1, 25);
  put_text(screen, "\r\n");
  const std::string out = renderer.render(screen);
  EXPECT_EQ(out.rfind("\x1b[1;25r\x1b[1S", 0), 0u) << "one scroll, no repaint of the moved rows";
  EXPECT_EQ(out.find("top"), std::string::npos);
}

}  // namespace
