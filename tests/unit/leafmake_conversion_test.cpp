// The reflow into pages, input bytes against the paged file's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/conversion.h"
#include "platform/files.h"
#include "testing/memory_folder.h"

namespace {

// `block` is the input buffer's size: a line longer than it is reflowed as it streams.
std::string converted(const std::string& input, std::size_t block = platform::TextFile::kBlock) {
  test_doubles::MemoryFolder folder;
  folder.files["in"] = input;
  platform::TextFile BE(block), KI;
  EXPECT_TRUE(BE.open_for_reading(folder, "in"));
  KI.create(folder, "out");
  leafmake::convert_to_pages(BE, KI);
  // The output is taken only after this close, when the file is complete.
  KI.close();
  return folder.files["out"];
}

// Lines w<from> .. w<to>, each ended by `end`.
std::string words(int from, int to, const std::string& end = "\r\n") {
  std::string text;
  for (int i = from; i <= to; ++i) text += "w" + std::to_string(i) + end;
  return text;
}

// A form feed on a line of its own. The converter writes it between pages, but treats it as
// ordinary text when it reads it.
const std::string kPageEnd = "\f\r\n";
// With its space the word takes 10 columns, so seven take 70. The eighth would end in column 79,
// which is too far, and starts a new line.
const std::string kNineLetters = "abcdefghi ";  // a word of 9 and its space

std::string times(const std::string& part, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += part;
  return text;
}

struct Case {
  const char* what;
  std::string input;
  std::string output;
};

TEST(Conversion, InputBytesToPagedBytes) {
  // A page has 20 lines, and its end is written only once something follows. So 45 lines get page
  // ends after w20 and w40 but none after w45, and exactly 20 lines get none at all.
  const std::string forty_five_paged = words(1, 20) + kPageEnd + words(21, 40) + kPageEnd + words(41, 45);
  // Lengths around the line width. 76 letters and a space keep their line, and an "a" that would
  // stand in column 78 goes to the next. Words of 77 and 80 letters have a line to themselves, the
  // longer one together with the separators after it.
  const std::string x76(76, 'x'), x77(77, 'x'), x80(80, 'x');
  // When a paged file is converted again, its old form feed lines count towards the 20. The second
  // page then holds one of them and w21 to w39, 1 + 19 = 20 lines, so w40 moves on to the third
  // page.
  const std::vector<Case> cases = {
      {"one line", "Hello world\r\n", "Hello world\r\n"},
      {"45 one-word lines", words(1, 45), forty_five_paged},
      {"20 lines then the end: no page end", words(1, 20), words(1, 20)},
      {"20 lines then #12: the file ends with the page end", words(1, 20) + "#12\r\n", words(1, 20) + kPageEnd},
      {"#12 first: a page of the page end alone", "#12\r\na\r\n", kPageEnd + "a\r\n"},
      {"#12 twice in a row", "a\r\n#12\r\n#12\r\nb\r\n", "a\r\n" + kPageEnd + kPageEnd + "b\r\n"},
      {"spaces around #12", "   #12  \r\nb\r\n", kPageEnd + "b\r\n"},
      {"#12 with other text is text", "#12 end\r\n", "#12 end\r\n"},
      {"100 characters of 9-letter words: 7 words, then the rest", times(kNineLetters, 10),
       times(kNineLetters, 7) + "\r\n" + times(kNineLetters, 3) + "\r\n"},
      {"leading spaces kept", "    four spaces\r\n", "    four spaces\r\n"},
      {"empty lines dropped, two spaces kept", "a\r\n\r\n\r\n  \r\nb\r\n", "a\r\n  \r\nb\r\n"},
      {"a tab is part of a word", times("abcd\tefgh ", 10),
       times("abcd\tefgh ", 7) + "\r\n" + times("abcd\tefgh ", 3) + "\r\n"},
      {"empty input", "", ""},
      {"Ctrl-Z ends the input",
       "a\r\nb\x1a"
       "c\r\nd\r\n",
       "a\r\nb\r\n"},
      {"LF only, the last line without an end", "a\nb\nc", "a\r\nb\r\nc\r\n"},
      {"a paged file again: its page ends are text lines", forty_five_paged,
       words(1, 20) + kPageEnd + kPageEnd + words(21, 39) + kPageEnd + "w40\r\n" + kPageEnd + words(41, 45)},
      {"a word of 76 fits, the next one does not", x76 + " a\r\n", x76 + " \r\na\r\n"},
      {"a word of 77 alone", x77 + "\r\n", x77 + "\r\n"},
      {"a long word inside a line, with its separators, on a line of its own", "ab " + x80 + "   cd\r\n",
       "ab \r\n" + x80 + "   \r\ncd\r\n"},
      {"long words in a row", x80 + " " + x80 + "\r\n", x80 + " \r\n" + x80 + "\r\n"},
  };
  for (const std::size_t block : {platform::TextFile::kBlock, std::size_t{256}}) {
    for (const Case& c : cases) EXPECT_EQ(converted(c.input, block), c.output) << c.what << ", block " << block;
  }
}

// Lines longer than the buffer, cut at its edges inside words, inside separator runs and
// inside the spaces around "#12": the same bytes as when each line is seen whole.
TEST(Conversion, LinesLongerThanTheBufferAsWhenSeenWhole) {
  // Neither run fits into two buffers of 256 bytes, so a buffer can lie wholly inside a run, with
  // neither its start nor its end in view.
  const std::string spaces(600, ' '), word(700, 'w');
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"9-letter words across many edges", times(kNineLetters, 300) + "\r\n"},
      {"a few leading spaces on a long line", "   " + times(kNineLetters, 60) + "\r\n"},
      {"words of every length to 90",
       [] {
         // Lengths 1 to 90 pass the line width on the way, and every seventh word is followed by a
         // form feed between two spaces. The letter changes with the length, so neighbouring words
         // can be told apart in the output.
         std::string line;
         for (int n = 1; n <= 90; ++n)
           line += std::string(static_cast<std::size_t>(n), static_cast<char>('a' + n % 26)) + (n % 7 ? " " : " \f ");
         return line + "\r\n";
       }()},
      {"a word longer than the buffer inside a line", "ab " + word + "  cd " + word + "\r\n"},
      {"a separator run longer than the buffer", "ab" + spaces + "\f" + spaces + "cd\r\n" + spaces + "\r\n"},
      {"#12 amid more spaces than the buffer holds",
       spaces + "#12" + spaces + "\r\nb\r\n" + "#12" + spaces + "\r\n" + spaces + "#12\r\n"},
      {"#12 amid many spaces, then text",
       spaces + "#12" + spaces + "z\r\n" + "  #12" + spaces + "z\r\n" + spaces + "#12z\r\n"},
      {"#1 at a buffer's edge", std::string(254, ' ') + "#1" + spaces + "\r\n"},
      {"a page of long lines", times(times(kNineLetters, 40) + "\r\n", 25)},
  };
  for (const auto& [what, input] : cases) {
    // The expected bytes come from the converter itself with its default buffer, so the loop below
    // checks that the buffer's size makes no difference. The check after the loops compares one
    // result with bytes written out here.
    const std::string whole = converted(input);
    for (const std::size_t block : {256, 300, 1000})
      EXPECT_EQ(converted(input, block), whole) << what << ", block " << block;
  }
  // The line has 600 + 3 + 600 = 1203 characters before its end, yet it must still be known as a
  // bare #12 and give only the page end.
  EXPECT_EQ(converted(spaces + "#12" + spaces + "\r\nb\r\n", 256), kPageEnd + "b\r\n");
}

}  // namespace
