#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/console.h"
#include "platform/native/system_launcher.h"
#include "support/scratch_folder.h"
#include "testing/test_backend.h"

namespace {

// Runs in a scratch folder of its own, so what a child writes (or a shell would) is seen there.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(chdir(scratch_.path().c_str()), 0); }
  // Moves out while the folder is still there: scratch_ is destroyed with the fixture, after
  // TearDown.
  void TearDown() override { ASSERT_EQ(chdir("/"), 0); }
  static std::string slurp(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The order of these members matters, as console_ is built on backend_ and launcher_ on
  // console_.
  test_doubles::TestBackend backend_;
  platform::Console console_{backend_};
  platform::SystemLauncher launcher_{console_};
  testing_support::ScratchFolder scratch_{"launcher_test"};
};

TEST_F(Launcher, EveryArgumentArrivesWholeAndNoShellRunsIt) {
  const std::vector<std::string> arguments = {"a b;touch x1 $(touch x2) `touch x3` \"q\" 'r' | touch x4\nz", "",
                                              "két szó.fhk"};
  EXPECT_TRUE(launcher_.run_and_wait("launcher_child.exe ", arguments));
  std::string expected;
  for (const std::string& a : arguments) expected += a + '\0';
  EXPECT_EQ(slurp("launcher_child.out"), expected);
  for (const char* name : {"x1", "x2", "x3", "x4"}) EXPECT_NE(access(name, F_OK), 0) << name;
}

// The caller tells the user; the launcher leaves the screen as it was. A file found on the
// path that the system cannot run fails in exec, after the lookup.
TEST_F(Launcher, AProgramThatCannotStartIsReportedToTheCaller) {
  std::ofstream("not_a_program") << "no program\n";
  ASSERT_EQ(chmod("not_a_program", 0755), 0);
  const char* path = std::getenv("PATH");
  const std::string saved = path != nullptr ? path : "";
  ASSERT_EQ(setenv("PATH", scratch_.path().c_str(), 1), 0);
  for (const char* program : {"NoSuchProgram.exe", "", "../launcher_child", "/bin/true", "not_a_program"}) {
    EXPECT_FALSE(launcher_.run_and_wait(program, {"x"})) << program;
  }
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(console_.screen().row_text(1), "");
  EXPECT_EQ(console_.where_x(), 1);
}

TEST(ExecutableName, TrailingBlanksAndExeEndingAreDropped) {
  EXPECT_EQ(platform::executable_name("Leafview.exe "), "Leafview");
  EXPECT_EQ(platform::executable_name("Runview.exe"), "Runview");
  EXPECT_EQ(platform::executable_name("Runview"), "Runview");
  // A name that is nothing but the ending stays whole, since cutting it would leave no name.
  EXPECT_EQ(platform::executable_name(".exe"), ".exe");
}

}  // namespace
