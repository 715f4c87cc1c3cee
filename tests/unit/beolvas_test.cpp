#include "toolkit/beolvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "testing/test_backend.h"

namespace {

struct Case {
  const char* typed;
  int expected;
  std::vector<std::string> rows;  // rows 1.. after the answer was taken
};

// Bounds 1..16 as the sort table asks them; the prompt is written after a line end.
const std::vector<Case>& answers_for_1_to_16() {
  static const std::vector<Case> cases = {
      {"0\n17\n-3\nabc\n5x\n70000\n7\n", 7, {"", "N?0", "N?17", "N?-3", "N?abc", "N?5x", "N?70000", "N?7"}},
      {"   7\n", 7, {"", "N?   7"}},
      {"+7\n", 7, {"", "N?+7"}},
      {"7 12\n3\n", 7, {"", "N?7 12"}},
      {"\n9\n", 9, {"", "N?", "9"}},          // an empty line brings no new prompt
      {"abc 7\n", 7, {"", "N?abc 7", "N?"}},  // the 7 is taken without a new line
      {"7\t12\n", 7, {"", "N?7\t12"}},        // a Tab separates as a blank does
  };
  return cases;
}

template <class Number, class Ask>
void check_answers(Ask ask) {
  for (const Case& c : answers_for_1_to_16()) {
    test_doubles::TestBackend backend(c.typed);
    platform::Console con(backend);
    Number value = 0;
    ask(con, value);
    EXPECT_EQ(value, c.expected) << c.typed;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(testing_support::utf8_row(con.screen(), static_cast<int>(i) + 1), c.rows[i])
          << "answers " << c.typed << ", row " << i + 1;
    }
    EXPECT_EQ(testing_support::utf8_row(con.screen(), static_cast<int>(c.rows.size()) + 1), "") << c.typed;
  }
}

TEST(Beolvas, SignedFormAsksAgainUntilTheAnswerFits) {
  check_answers<std::int16_t>(
      [](platform::Console& con, std::int16_t& n) { toolkit::BEOLVAS_signed(con, "N?", n, 1, 16); });
}

TEST(Beolvas, UnsignedFormAsksAgainUntilTheAnswerFits) {
  check_answers<std::uint16_t>(
      [](platform::Console& con, std::uint16_t& n) { toolkit::BEOLVAS_unsigned(con, "N?", n, 1, 16); });
}

TEST(Beolvas, SignedFormWithoutUpperBoundTakesUpTo32767) {
  test_doubles::TestBackend backend("32768\n-5\n32767\n");
  platform::Console con(backend);
  std::int16_t n = 0;
  toolkit::BEOLVAS_signed(con, "?", n, -5, -1);
  EXPECT_EQ(n, -5);
  toolkit::BEOLVAS_signed(con, "?", n, -5, -1);
  EXPECT_EQ(n, 32767);
}

TEST(Beolvas, UnsignedFormRefusesMinusSignsAndHugeNumbers) {
  test_doubles::TestBackend backend("-1\n65537\n99999999999\n30\n");
  platform::Console con(backend);
  std::uint16_t n = 0;
  toolkit::BEOLVAS_unsigned(con, " N [0..30]:", n, 0, 30);
  EXPECT_EQ(n, 30);
  EXPECT_EQ(testing_support::utf8_row(con.screen(), 5), " N [0..30]:30");
}

// A number is a sign, then digits; the unsigned forms take no minus sign, not even before 0.
// A character that code page 852 lacks, a typed minus sign (U+2212) say, is read and shown as
// '?': a number holding it is no number.
TEST(Beolvas, ASignThenDigitsAndNothingElseIsANumber) {
  struct SignCase {
    std::string typed;
    std::string shown;
    int signed_value, unsigned_value;  // 9: refused, the 9 typed next is taken
  };
  const SignCase cases[] = {
      {"+0", "+0", 0, 0},    {"-0", "-0", 0, 9},    {"\u22125", "?5", 9, 9}, {"5\u2212", "5?", 9, 9},
      {"\u0665", "?", 9, 9}, {"\uff15", "?", 9, 9}, {"+-5", "+-5", 9, 9},    {"-", "-", 9, 9},
      {"5.0", "5.0", 9, 9},  {"1e1", "1e1", 9, 9},  {"0x5", "0x5", 9, 9},    {"05", "05", 5, 5},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE("answer " + c.typed);
    const std::string typed = c.typed + "\n9\n";
    for (const bool is_signed : {true, false}) {
      test_doubles::TestBackend backend(typed);
      platform::Console con(backend);
      int value = 0;
      if (is_signed) {
        std::int16_t n = 0;
        toolkit::BEOLVAS_signed(con, "N?", n, 0, 30);
        value = n;
      } else {
        std::uint16_t n = 0;
        toolkit::BEOLVAS_unsigned(con, "N?", n, 0, 30);
        value = n;
      }
      EXPECT_EQ(value, is_signed ? c.signed_value : c.unsigned_value) << (is_signed ? "signed" : "unsigned");
      EXPECT_EQ(testing_support::utf8_row(con.screen(), 2), "N?" + c.shown);
    }
  }
}

TEST(Beolvas, FormWithBoundsWritesThemEveryTime) {
  test_doubles::TestBackend backend("21\n3\n");
  platform::Console con(backend);
  std::uint16_t n = 0;
  toolkit::BEOLVAS_unsigned_with_bounds(con, "N", n, 0, 20);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(testing_support::utf8_row(con.screen(), 2), "N [0..20]:21");
  EXPECT_EQ(testing_support::utf8_row(con.screen(), 3), "N [0..20]:3");
}

}  // namespace
