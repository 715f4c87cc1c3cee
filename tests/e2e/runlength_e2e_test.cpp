// Runpack and Runview as a user runs them: on a terminal, in a folder of their own.
#include <gtest/gtest.h>

#include <string>

#include "program_end.h"
#include "pty_session.h"
#include "scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

// The programs start in a fresh folder that holds a copy of the sample text.
class RunLengthOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override { folder_.add_sample(); }

  e2e::ScratchFolder folder_{"runlength_e2e"};
};

TEST_F(RunLengthOnATerminal, RunpackCodesTheSampleAndRunviewListsItPageByPage) {
  e2e::PtySession s({e2e::program("Runpack")}, {}, folder_.path());
  ASSERT_TRUE(s.wait_for_row(2, "A tömörítendő fájl (Proba):", kPatience)) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for_row_end(1, "\"Proba\" fájl konverziója a tömör \"Proba.fhk\" fájlba", kPatience)) << s.screen_text();
  s.pump(300ms);
  EXPECT_TRUE(s.wait_for_row_end(1, "fájlba", kPatience)) << "the message stays until a key";
  s.send("x");
  ASSERT_TRUE(s.wait_for_row_end(1, "Futamhossz-kódolás után", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for_row_end(1, "program indítása a \"Proba.fhk\" fájlhoz", kPatience)) << s.screen_text();
  EXPECT_EQ(folder_.read("Proba.fhk").substr(0, 5), std::string("\0\0\x16 P", 5)) << "22 blanks as one coded run";
  s.pump(300ms);
  EXPECT_EQ(s.screen_text().find("Listázás-mód"), std::string::npos) << "Runview waits for a key";

  s.send("x");
  ASSERT_TRUE(s.wait_for_row(2, "Listázás-mód (K[ódolt]/N[ormál]):", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(1), std::string(24, ' ') + "Futamhossz-kódolt fájl-listázás") << "no prompt for the name";
  s.send("k");
  const std::string header = std::string(27, ' ') + "\"Proba.fhk\"-listázás -- ";
  ASSERT_TRUE(s.wait_for_row(1, header + "1", kPatience)) << s.screen_text();
  ASSERT_TRUE(s.wait_for_row(18, " 20|", kPatience)) << "three tokens, three numbers skipped\n" << s.screen_text();
  EXPECT_EQ(s.row(2), "  1|\" \"x22PRÓBASZÖVEG A FÁJLKEZELŐ PROGRAMOKHOZ");
  EXPECT_EQ(s.row(3), "  3|\"=\"x72") << "the line after a token skips a number";
  const auto text = s.cell(6, 7);
  EXPECT_EQ(text.fg_index, 0) << "black";
  EXPECT_EQ(text.bg_index, 7) << "on light grey";
  const auto token = s.cell(5, 3);
  EXPECT_EQ(token.fg_index, 8) << "the token dark grey";
  EXPECT_EQ(token.bg_index, 7);
  for (int page = 2; page <= 5; ++page) {
    s.send(" ");
    ASSERT_TRUE(s.wait_for_row(1, header + std::to_string(page), kPatience)) << s.screen_text();
  }
  ASSERT_TRUE(s.wait_for_row(7, " 15|Vége a próbaszövegnek. Köszönjük a figyelmet!", kPatience)) << s.screen_text();

  s.pump(300ms);
  EXPECT_TRUE(s.running()) << "back in Runpack, waiting for its last key";
  e2e::expect_key_ends_it(s, "q");
}

TEST_F(RunLengthOnATerminal, RunviewStartedByHandListsANameWithABlank) {
  folder_.write("két szó.fhk", std::string("\0AB\r\nC\0\5-\r\n", 11));
  e2e::PtySession s({e2e::program("Runview"), "két szó.fhk"}, {}, folder_.path());
  ASSERT_TRUE(s.wait_for_row(2, "Listázás-mód (K[ódolt]/N[ormál]):", kPatience)) << s.screen_text();
  s.send("n");
  ASSERT_TRUE(s.wait_for_row(1, std::string(26, ' ') + "\"két szó.fhk\"-listázás -- 1", kPatience)) << s.screen_text();
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0) << "the lister ends without a key";
  EXPECT_EQ(s.row(2), "  1|AB");
  EXPECT_EQ(s.row(3), "  2|C-----");
}

}  // namespace
