// A failed write removes a file the program made, so no cut-off file looks complete, but
// never a device that the user named as the file (a table written to /dev/full, say).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/console.h"
#include "platform/files.h"
#include "support/scratch_folder.h"
#include "testing/test_backend.h"

namespace {

TEST(FailedWrite, LeavesADeviceNamedAsTheFile) {
  const testing_support::ScratchFolder folder("failed_write");
  // Through a link of its own: should the device be removed, only the link goes.
  const std::string name = folder.path("full");
  ASSERT_EQ(symlink("/dev/full", name.c_str()), 0);

  test_doubles::TestBackend backend;
  platform::Console console(backend);
  platform::SystemFolder system;
  platform::TextFile file;
  int status = 0;
  try {
    file.create(system, name);
    file.write_line("N,Rek1-idő");
    file.flush();
  } catch (const test_doubles::ProgramEnded& end) {
    status = end.status;
  }
  EXPECT_EQ(status, platform::stop_number::kWriteError);
  EXPECT_TRUE(std::filesystem::is_symlink(name));
}

}  // namespace
