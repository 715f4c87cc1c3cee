// Scanbench's five demonstrations as their screens show them, with and without the listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/scanbench_run.h"
#include "platform/cp852.h"

namespace scanbench_test {
namespace {

TEST(ScanbenchTitles, OrderDegreeInTheSortingTitle) {
  struct Case {
    std::uint32_t n;
    std::uint64_t inversions;
    std::string title;
  };
  for (const Case& c :
       {Case{50, 612, "Maximumkiválasztásos rendezés (N:50,invSzám:612,rendFok:50.0%)."},
        Case{11, 0, "Maximumkiválasztásos rendezés (N:11,invSzám:0,rendFok:0.0%)."},
        Case{100000, 4999950000, "Maximumkiválasztásos rendezés (N:100000,invSzám:4999950000,rendFok:100.0%)."}}) {
    // The title comes back in code page 852, so it has to be converted before its accented letters
    // can match the UTF-8 literals.
    EXPECT_EQ(platform::cp852_to_utf8(scanbench::sort_title(c.n, c.inversions)), c.title);
  }
}

// The two result blocks of a form: with the clock one hundredth a reading, 99 runs in
// 101 hundredths.
std::vector<std::string> results(const std::string& iterative, const std::string& recursive, const std::string& loops) {
  // 101 / 99 is 1.020202, shown with five decimals. Both forms get the same loop count here, so
  // the sorts, whose counts differ, spell out their rows instead. The caller pads the count to six
  // columns.
  return {"Iterációval: " + iterative, "  Ideje: 1.02020    CiklusSzám:" + loops, "Rekurzióval: " + recursive,
          "  Ideje: 1.02020    CiklusSzám:" + loops};
}

std::vector<std::string> title_and(const std::string& title, std::vector<std::string> rest) {
  rest.insert(rest.begin(), title);
  return rest;
}

// Three sought values, a repeated pass in each of the first two demonstrations, the
// recommended degree, then degree 1 for the sorts.
TEST(ScanbenchRun, FiveDemonstrationsWithTheirListings) {
  // Each index kept below is that of the last key of its group, and r.at() gives the screen as it
  // stood before that key was read. After a result, x repeats the demonstration and a blank goes
  // on to the next, so "ix" looks at the result of i while x is awaited. A key added or dropped
  // shifts the meaning of the ones after it.
  Script script;
  script.then("11\r");
  const auto listing = script.then(" ");
  const auto decision_found = script.then("ix");
  const auto decision_absent = script.then("n ");
  const auto search_absent = script.then("nx");
  const auto search_found = script.then("i ");
  const auto halving = script.then("i ");
  const auto selection = script.then("\r ");
  script.then("1\r");
  const auto mixed = script.then(" ");
  const auto by_iteration = script.then(" ");
  const auto by_recursion = script.then(" ");
  const auto sorted = script.then(" ");
  ScanRun r(script.typed);
  // A run that stops early has fewer key waits than the script has keys, and r.at() would throw
  // for the later indices, so the test ends here on failure.
  ASSERT_EQ(r.run(), 0) << text(r.screen());

  // The values can be written out because the same answers build the same sequence. Each item
  // takes 16 columns, five to a row.
  const std::vector<std::string> ascending{
      "     1.:       8     2.:      11     3.:      22     4.:      32     5.:      35",
      "     6.:      46     7.:      57     8.:      61     9.:      69    10.:      74",
      "    11.:      76",
  };
  std::vector<std::string> expected{std::string(30, ' ') + "Iteráció - rekurzió.", "", kLengthPrompt + "11", "",
                                    std::string(35, ' ') + "A sorozat"};
  expected.insert(expected.end(), ascending.begin(), ascending.end());
  EXPECT_EQ(rows(r.at(listing), 1, 8), expected) << text(r.at(listing));
  EXPECT_EQ(r.at(listing).cell(31, 1).attr, 0x0F) << "the title stands out";
  expect_key_wait(r.at(listing), "Space-re tovább.", 0x07);

  const std::string decision = std::string(27, ' ') + "Lineáris eldöntés (N:11).";
  const std::string search = std::string(28, ' ') + "Lineáris keresés (N:11).";
  const std::string question = "A keresettet megtaláljuk?";
  struct Pass {
    std::size_t key;
    std::string title, choice;
    std::vector<std::string> shown;
  };
  // The linear counts fit a scan from the end: position 2 is reached from 11 after 11 - 2 + 1 = 10
  // steps, and an absent value costs N + 1 = 12. Halving takes the middle of 1..11, then of 1..5,
  // hence 2.
  const Pass passes[] = {
      {decision_found, decision, "i  Mit:11, sorszáma:2.", results("TRUE", "TRUE", "    10")},
      {decision_absent, decision, "n  Mit:9=X(1)+1", results("FALSE", "FALSE", "    12")},
      // The position stays as the last search that found something left it: none yet.
      {search_absent, search, "n  Mit:9=X(1)+1", results("FALSE sorszám:0", "FALSE sorszám:0", "    12")},
      {search_found, search, "i  Mit:11, sorszáma:2.", results("TRUE sorszám:2", "TRUE sorszám:2", "    10")},
      // Halving probes 6 and 3.
      {halving, std::string(25, ' ') + "Logaritmikus eldöntés (N:11).", "i  Mit:22, sorszáma:3.",
       results("TRUE", "TRUE", "     2")},
  };
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.title + " " + pass.choice);
    const platform::Screen& screen = r.at(pass.key);
    std::vector<std::string> shown = title_and(pass.title, {"", question + pass.choice});
    shown.insert(shown.end(), pass.shown.begin(), pass.shown.end());
    shown.push_back("");
    EXPECT_EQ(rows(screen, 1, 8), shown) << text(screen);
    // The search title starts only in column 29, so for it this cell is the blank before the text:
    // the padding has to be bright too.
    EXPECT_EQ(screen.cell(28, 1).attr, 0x0F);
    expect_key_wait(screen, "Space-re kilép.", 0x0F);
  }

  std::vector<std::string> selected{std::string(27, ' ') + "Maximumkiválasztás (N:11).", "", kDegreePrompt11, "",
                                    "Keverés...OK."};
  // The result 11 is a position, as the largest value of the sequence is 76. The loop count is N.
  const auto selection_results = results("11", "11", "    11");
  selected.insert(selected.end(), selection_results.begin(), selection_results.end());
  EXPECT_EQ(rows(r.at(selection), 1, 9), selected) << text(r.at(selection));

  // 28 of the 55 pairs inverted; each sort of the restored copy 99 times in 101 hundredths,
  // less the 1 of as many copies alone.
  const std::string title = std::string(9, ' ') + "Maximumkiválasztásos rendezés (N:11,invSzám:28,rendFok:50.9%).";
  // At degree 1 no element keeps its ascending place. The listing can be checked against the
  // title: 28 / 55 is 50.9 percent.
  EXPECT_EQ(rows(r.at(mixed), 1, 7),
            (std::vector<std::string>{
                title,
                "",
                std::string(32, ' ') + "A kevert sorozat",
                "     1.:      69     2.:      35     3.:      32     4.:      11     5.:       8",
                "     6.:      76     7.:      74     8.:      46     9.:      57    10.:      61",
                "    11.:      22",
                "",
            }))
      << text(r.at(mixed));
  const struct {
    std::size_t key;
    std::string line, result;
  } sorts[] = {{by_iteration, "Iteratív rendezés ... OK.", std::string(30, ' ') + "Eredmény -- Iteráció"},
               {by_recursion, "Rekurzív rendezés ... OK.", std::string(30, ' ') + "Eredmény -- Rekurzió"}};
  // Each sort is listed on a screen of its own under the repeated title, and both must give the
  // ascending sequence back.
  for (const auto& sort : sorts) {
    std::vector<std::string> shown{title, "", sort.line, "", sort.result};
    shown.insert(shown.end(), ascending.begin(), ascending.end());
    EXPECT_EQ(rows(r.at(sort.key), 1, 8), shown) << text(r.at(sort.key));
    expect_key_wait(r.at(sort.key), "Space-re tovább.", 0x07);
  }
  // The listings have replaced the two progress lines, so the results start in row 3. The
  // iterative sort makes 11 * 10 / 2 = 55 loops and the recursive one 10 more, N - 1. The time is
  // (101 - 1) / 99 = 1.01010.
  EXPECT_EQ(rows(r.at(sorted), 1, 7),
            (std::vector<std::string>{title, "", "Iterációval:", "  Ideje: 1.01010    CiklusSzám:    55",
                                      "Rekurzióval:", "  Ideje: 1.01010    CiklusSzám:    65", ""}))
      << text(r.at(sorted));
  expect_key_wait(r.at(sorted), "Space-re kilép.", 0x0F);

  // Space there ends the program after one line end, which scrolls the last row up.
  EXPECT_EQ(r.keyboard.key_waits.size(), script.typed.size());
  // The results that began in row 3 now begin in row 2, and the cursor is left at the start of the
  // cleared last row.
  EXPECT_EQ(rows(r.screen(), 2, 6),
            (std::vector<std::string>{"Iterációval:", "  Ideje: 1.01010    CiklusSzám:    55",
                                      "Rekurzióval:", "  Ideje: 1.01010    CiklusSzám:    65", ""}));
  EXPECT_EQ(r.screen().where_y(), 25);
  EXPECT_EQ(r.screen().where_x(), 1);
}

// Longer than a screen: no listing and no key wait for one; both sorting lines stay under the
// title, with the counts of 200 elements.
TEST(ScanbenchRun, FiveDemonstrationsWithoutListings) {
  Script script;
  // No blank follows the length, since no listing waits for one; a blank here would be taken as
  // the answer to the first question.
  script.then("200\r");
  const auto decision = script.then("n ");
  script.then("i i ");
  const auto selection = script.then("\r ");
  const auto sorted = script.then("\r ");
  ScanRun r(script.typed);
  ASSERT_EQ(r.run(), 0) << text(r.screen());
  EXPECT_EQ(testing_support::utf8_row(r.at(decision), 1), std::string(27, ' ') + "Lineáris eldöntés (N:200).");
  // An absent value again costs N + 1 loops, here 201.
  EXPECT_EQ(rows(r.at(decision), 4, 7), results("FALSE", "FALSE", "   201"));
  // The recommended degree is 1/N, so 1/200 appears as 0.00500.
  EXPECT_EQ(rows(r.at(selection), 3, 5),
            (std::vector<std::string>{"Rendezetlenségi fok (0..1; ajánlott:0.00500):", "", "Keverés...OK."}));
  const platform::Screen& screen = r.at(sorted);
  // Only the start of the title is compared, which leaves the number of inversions open.
  EXPECT_TRUE(testing_support::utf8_row(screen, 1).find("Maximumkiválasztásos rendezés (N:200,invSzám:") !=
              std::string::npos)
      << text(screen);
  // With no listing in between, the progress lines keep rows 3 and 5 and push the results down to
  // row 7. The counts follow the same rule as for 11 elements: 200 * 199 / 2 = 19900, and 199 more
  // for the recursive sort.
  EXPECT_EQ(rows(screen, 2, 11),
            (std::vector<std::string>{"", "Iteratív rendezés ... OK.", "", "Rekurzív rendezés ... OK.", "",
                                      "Iterációval:", "  Ideje: 1.01010    CiklusSzám: 19900",
                                      "Rekurzióval:", "  Ideje: 1.01010    CiklusSzám: 20099", ""}))
      << text(screen);
}

}  // namespace
}  // namespace scanbench_test
