// The titles, rows and number texts of the timing tables.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp852.h"
#include "support/program_run.h"
#include "tables/timing_row.h"
#include "testing/test_backend.h"
#include "toolkit/szov.h"
#include "toolkit/ujlap.h"

namespace {

using testing_support::utf8_row;

TEST(Ujlap, CentresTheTitleAndLeavesAnEmptyLine) {
  struct Case {
    std::string title;
    std::size_t spaces;
  };
  for (const Case& c : {Case{"QuickSort idők", 33}, Case{std::string(51, 'x'), 14}, Case{"", 40},
                        Case{std::string(80, 'y'), 0}, Case{std::string(81, 'z'), 0}}) {
    test_doubles::TestBackend backend;
    platform::Console con(backend);
    con.write("old screen");
    toolkit::UJLAP_plain(con, platform::utf8_to_cp852(c.title));
    std::string expected = (std::string(c.spaces, ' ') + c.title).substr(0, 80);
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(utf8_row(con.screen(), 1), expected) << c.title;
    EXPECT_EQ(con.where_x(), 1);
    // A title of a whole line wraps by itself, so its line end makes one more row.
    EXPECT_EQ(con.where_y(), c.title.size() >= 80 ? 4 : 3) << c.title;
  }
}

TEST(Ujlap, BrightFormWritesTheTitleInHighIntensityAndOneLineEnd) {
  test_doubles::TestBackend backend;
  platform::Console con(backend);
  con.text_color(2);
  toolkit::UJLAP_bright(con, "Cim");
  EXPECT_EQ(con.screen().row_text(1), std::string(38, ' ') + "Cim");
  EXPECT_EQ(con.screen().cell(39, 1).attr, 0x0A);
  EXPECT_EQ(con.where_y(), 2);
  EXPECT_EQ(con.screen().attr(), 0x07) << "normal afterwards";
}

TEST(Kiir, PutsTheBarsInColumns17_27_37_49_61) {
  test_doubles::TestBackend backend;
  platform::Console con(backend);
  con.text_color(4);
  // Leaves the cursor inside row 1, so the row of the table has to begin on row 2.
  con.write("half a line");
  tables::TimingRow({16000, 31003, 15011}, {0.0123456, 0, 12.5}).write(con, tables::kKiirLayout);
  EXPECT_EQ(utf8_row(con.screen(), 2), "          16000 |   31003 |   15011 |   1.23456 |   0.00000 | 1250.00000");
  for (int x : {17, 27, 37, 49, 61}) EXPECT_EQ(con.screen().cell(x, 2).ch, '|') << x;
  // Column 15 holds the last digit of the first field, in colour 4 plus the intensity bit.
  EXPECT_EQ(con.screen().cell(15, 2).attr, 0x0C) << "the first field in high intensity";
  EXPECT_EQ(con.screen().cell(16, 2).attr, 0x07) << "the rest in normal";
  EXPECT_EQ(con.where_y(), 3);
}

TEST(Kiir, InColumnOneWritesNoEmptyLineAndAWideNumberShiftsTheRest) {
  test_doubles::TestBackend backend;
  platform::Console con(backend);
  tables::TimingRow({12, 10400599, 13}, {0, 0, 0}).write(con, tables::kKiirLayout);
  EXPECT_EQ(utf8_row(con.screen(), 1), "             12 | 10400599 |      13 |   0.00000 |   0.00000 |   0.00000");
  // A count has room for 7 digits after its leading space; 10400599 has 8, which moves this bar
  // from column 27 to 28.
  EXPECT_EQ(con.screen().cell(28, 1).ch, '|');
}

TEST(Szov, GivesTheBareDigits) {
  EXPECT_EQ(toolkit::SZOV_unsigned(0), "0");
  EXPECT_EQ(toolkit::SZOV_unsigned(16), "16");
  EXPECT_EQ(toolkit::SZOV_unsigned(65535), "65535");
}

}  // namespace
