// Runview started by hand on a terminal, in a folder of its own (with Runpack, it is one of the
// file pairs' cases).
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
