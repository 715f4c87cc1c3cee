// Runview started by hand on a terminal, in a folder of its own (with Runpack, it is one of the
// file pairs' cases).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

class RunLengthOnATerminal : public ::testing::Test {
 protected:
  testing_support::ScratchFolder folder_{"runlength_e2e"};
};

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

// One text with each form of line end, coded as Runpack codes it: its empty lines make a coded
// run of line ends where the line end is one byte.
std::string coded_text(const std::string& end) {
  std::string coded(1, '\0');
  for (int i = 1; i <= 30; ++i) {
    coded += "Sor " + std::to_string(i) + ".";
    if (i != 3) {
      coded += end;
    } else if (end.size() == 1) {
      coded += std::string(1, '\0') + "\x06" + end;
    } else {
      for (int k = 0; k < 6; ++k) coded += end;
    }
  }
  return coded;
}

TEST_F(RunLengthOnATerminal, RunviewShowsTheSamePagesForCrLfLfAndCrLineEnds) {
  std::vector<std::vector<std::string>> pages[3];
  const char* ends[] = {"\r\n", "\n", "\r"};
  for (int e = 0; e < 3; ++e) {
    SCOPED_TRACE(::testing::PrintToString(ends[e]));
    const std::string folder = folder_.path() + "/" + std::to_string(e);
    std::filesystem::create_directory(folder);
    folder_.write(std::to_string(e) + "/t.fhk", coded_text(ends[e]));
    e2e::PtySession s({e2e::program("Runview"), "t.fhk"}, {}, folder);
    ASSERT_TRUE(s.wait_for_row(2, "Listázás-mód (K[ódolt]/N[ormál]):", kPatience)) << s.screen_text();
    s.send("n");
    ASSERT_TRUE(s.wait_for_row(21, " 20|", kPatience)) << s.screen_text();
    pages[e].push_back(s.rows());
    s.send(" ");
    ASSERT_TRUE(s.wait_for_row_end(1, "\"t.fhk\"-listázás -- 2", kPatience)) << s.screen_text();
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 0);
    pages[e].push_back(s.rows());
  }
  const std::vector<std::string>& first = pages[0].front();
  EXPECT_EQ(first[1], "  1|Sor 1.");
  EXPECT_EQ(first[4], "  4|") << "an empty line";
  EXPECT_EQ(first[9], "  9|Sor 4.");
  EXPECT_EQ(first[19], " 19|Sor 14.");
  EXPECT_EQ(pages[1], pages[0]) << "LF";
  EXPECT_EQ(pages[2], pages[0]) << "CR";
}

}  // namespace
