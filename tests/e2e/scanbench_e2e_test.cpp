// Scanbench as a user runs it on a real terminal, with the real clock: eleven elements, a
// second per form, about ten seconds in all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

// Drives one complete run through a pseudo-terminal as a dialogue in a fixed order: a key or an
// answer is sent, the test waits for the next prompt, and then the rows are compared. The wait has
// to come first, because the program draws and measures in its own time. Times are checked by
// their shape, and a position that depends on a shuffle by its range. The constant is an upper
// bound for one wait, not a delay.
constexpr auto kPatience = 30s;  // two forms of a second each, more on a loaded machine

// The key prompt under a screen whose title row holds `title`.
bool waits_under(e2e::PtySession& s, int y, const std::string& title, const std::string& prompt) {
  // Both rows must match at the same moment, so a title above a measurement still in progress is
  // not taken for the finished screen.
  return s.wait_for(
      [&] { return s.row(y).find(title) != std::string::npos && s.row(25) == std::string(34, ' ') + prompt; },
      kPatience);
}

// "  Ideje:", hundredths of this machine in a field of 8 with 5 decimals, then the loop count
// of one run in a field of 6, one of `loops`.
void expect_time_line(const std::string& row, const std::vector<std::string>& loops) {
  // Offsets count bytes, and á takes two in UTF-8: the label is 16 bytes long, so after 8 + 8
  // bytes of heading and time the count starts at byte 32.
  const std::string label = "    CiklusSzám:";
  ASSERT_TRUE(row.starts_with("  Ideje:")) << row;
  ASSERT_EQ(row.find(label), 16u) << row;
  const std::string time = row.substr(8, 8);
  // In a field of 8, a point at index 2 leaves 8 - 3 = 5 decimals, as in " 0.01234".
  EXPECT_EQ(time.find('.'), 2u) << row;
  EXPECT_EQ(time.find_first_not_of(" -0123456789."), std::string::npos) << row;
  std::string count = row.substr(16 + label.size());
  ASSERT_EQ(count.size(), 6u) << row;
  // "    10" becomes "10"; a blank field becomes empty and then matches no listed count.
  count.erase(0, count.find_first_not_of(' '));
  EXPECT_NE(std::find(loops.begin(), loops.end(), count), loops.end()) << row;
}

TEST(ScanbenchOnATerminal, FullRunOfElevenElementsEndsWithStatusZero) {
  e2e::PtySession s({e2e::program("Scanbench")});
  const std::string prompt = "Sorozathossz [11..100000]:";
  ASSERT_TRUE(s.wait_for_row(3, prompt, kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(1), std::string(30, ' ') + "Iteráció - rekurzió.");
  EXPECT_EQ(s.cell(31, 1).fg_index, 15) << "the title in high intensity";
  s.send("abc\r");
  ASSERT_TRUE(s.wait_for_row(5, prompt, kPatience)) << "a text asks again: " << s.screen_text();
  s.send("11\r");
  ASSERT_TRUE(waits_under(s, 7, "A sorozat", "Space-re tovább.")) << s.screen_text();
  // Five elements fill a row, so eleven take rows 8 to 10 and the last one stands alone.
  EXPECT_EQ(s.row(8), "     1.:       8     2.:      11     3.:      22     4.:      32     5.:      35");
  EXPECT_EQ(s.row(10), "    11.:      76");
  EXPECT_EQ(s.cell(16, 8).fg_index, 15) << "the values in high intensity";
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_EQ(s.cursor_col(), 51);

  struct Search {
    std::string title, key, result;
    std::vector<std::string> loops;
  };
  // The order is the program's own, since one key leads from a search to the next. A logarithmic
  // miss may take 4 or 5 loops; either passes in both forms, without the two being compared.
  const Search searches[] = {
      {"Lineáris eldöntés (N:11).", "i", "TRUE", {"10"}},
      {"Lineáris keresés (N:11).", "n", "FALSE sorszám:0", {"12"}},
      {"Logaritmikus eldöntés (N:11).", "n", "FALSE", {"4", "5"}},
  };
  for (const Search& search : searches) {
    SCOPED_TRACE(search.title);
    s.send(" ");
    ASSERT_TRUE(s.wait_for([&] { return s.row(1).ends_with(search.title) && s.row(3) == "A keresettet megtaláljuk?"; },
                           kPatience))
        << s.screen_text();
    s.send(search.key);
    ASSERT_TRUE(waits_under(s, 1, search.title, "Space-re kilép.")) << s.screen_text();
    EXPECT_TRUE(s.row(3).starts_with("A keresettet megtaláljuk?" + search.key + "  Mit:")) << s.row(3);
    EXPECT_EQ(s.row(4), "Iterációval: " + search.result);
    expect_time_line(s.row(5), search.loops);
    EXPECT_EQ(s.row(6), "Rekurzióval: " + search.result);
    expect_time_line(s.row(7), search.loops);
    EXPECT_EQ(s.cell(35, 25).fg_index, 15) << "the key prompt in high intensity";
  }

  s.send(" ");
  // The suggested degree is 1/11 rounded to five decimals.
  const std::string degree = "Rendezetlenségi fok (0..1; ajánlott:0.09091):";
  ASSERT_TRUE(
      s.wait_for([&] { return s.row(1).ends_with("Maximumkiválasztás (N:11).") && s.row(3) == degree; }, kPatience))
      << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(waits_under(s, 1, "Maximumkiválasztás (N:11).", "Space-re kilép.")) << s.screen_text();
  EXPECT_EQ(s.row(5), "Keverés...OK.");
  const std::string by_iteration = "Iterációval: ";
  ASSERT_TRUE(s.row(6).starts_with(by_iteration)) << s.row(6);
  // The shuffle decides where the maximum lands, so the iterative answer is checked for its range
  // and then serves as the expected answer of the recursive form.
  const int position = std::stoi(s.row(6).substr(by_iteration.size()));
  EXPECT_GE(position, 1);
  EXPECT_LE(position, 11);
  EXPECT_EQ(s.row(8), "Rekurzióval: " + std::to_string(position));
  expect_time_line(s.row(7), {"11"});
  expect_time_line(s.row(9), {"11"});

  s.send(" ");
  ASSERT_TRUE(s.wait_for([&] { return s.row(3) == degree; }, kPatience)) << s.screen_text();
  s.send("1\r");
  const std::string sorting = "Maximumkiválasztásos rendezés (N:11,invSzám:";
  ASSERT_TRUE(waits_under(s, 3, "A kevert sorozat", "Space-re tovább.")) << s.screen_text();
  EXPECT_TRUE(s.row(1).find(sorting) != std::string::npos) << s.row(1);
  s.send(" ");
  ASSERT_TRUE(waits_under(s, 5, "Eredmény -- Iteráció", "Space-re tovább.")) << s.screen_text();
  EXPECT_EQ(s.row(3), "Iteratív rendezés ... OK.");
  EXPECT_EQ(s.row(6), "     1.:       8     2.:      11     3.:      22     4.:      32     5.:      35");
  s.send(" ");
  ASSERT_TRUE(waits_under(s, 5, "Eredmény -- Rekurzió", "Space-re tovább.")) << s.screen_text();
  EXPECT_EQ(s.row(3), "Rekurzív rendezés ... OK.");
  s.send(" ");
  ASSERT_TRUE(waits_under(s, 1, sorting, "Space-re kilép.")) << s.screen_text();
  EXPECT_EQ(s.row(3), "Iterációval:");
  // 55 is 10 + 9 + ... + 1, the comparisons of a selection sort over eleven elements; the
  // recursive form counts ten more.
  expect_time_line(s.row(4), {"55"});
  EXPECT_EQ(s.row(5), "Rekurzióval:");
  expect_time_line(s.row(6), {"65"});
  EXPECT_TRUE(s.running()) << "it waits for the key";

  e2e::expect_key_ends_it(s, " ");
}

}  // namespace
