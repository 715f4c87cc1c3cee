/*
 * Checks the conversion between UTF-8 and code page 852 in both directions, the symbols shown for
 * control bytes, and the replacement of what cannot be converted.
 */
#include "platform/cp852.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp852, HungarianLettersRoundTrip) {
  const std::string letters = "áéíóöőúüűÁÉÍÓÖŐÚÜŰ";
  const std::string held = platform::to_cp852("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
  // The text has 36 bytes in UTF-8, two for each of its 18 letters, so position in `held` counts
  // letters.
  EXPECT_EQ(held.size(), 18u) << "one byte a letter";
  EXPECT_EQ(static_cast<unsigned char>(held[5]), 0x8B) << "ő";
  EXPECT_EQ(static_cast<unsigned char>(held[8]), 0xFB) << "ű";
  EXPECT_EQ(platform::cp852_to_utf8(held), letters);
}

TEST(Cp852, ControlBytesShowAsConsoleSymbols) {
  EXPECT_EQ(platform::cp852_glyph(1), U'☺');
  EXPECT_EQ(platform::cp852_glyph(27), U'←');
  EXPECT_EQ(platform::cp852_glyph(127), U'⌂');
  EXPECT_EQ(platform::cp852_glyph('A'), U'A');
}

// A sequence broken off by a plain character is dropped and that character kept, while an
// impossible byte or a letter the code page lacks becomes one question mark.
TEST(Cp852, TextsFromOutsideKeepGoingPastMalformedUtf8) {
  EXPECT_EQ(platform::utf8_to_cp852("a\xc3"
                                    "b"),
            "ab");
  EXPECT_EQ(platform::utf8_to_cp852("\xff"
                                    "c"),
            "?c");
  EXPECT_EQ(platform::utf8_to_cp852("õ€"), "??");
}

}  // namespace
