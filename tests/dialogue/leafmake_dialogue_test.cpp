#include <gtest/gtest.h>

#include <string>

#include "pages/leafmake.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::centred;

ProgramRun make(test_doubles::MemoryFolder& folder, const std::string& typed) {
  testing_support::RunOptions options;
  options.typed = typed;
  options.folder = &folder;
  return testing_support::run_program(leafmake::run, options);
}

TEST(LeafmakeDialogue, TheConversionMessageStaysUntilAKey) {
  test_doubles::MemoryFolder folder;
  folder.files["Proba"] = "x\r\n";
  const auto run = make(folder, "\r");
  EXPECT_EQ(run.row(1), centred("\"Proba\" fájl konverziója a lapozott \"Proba.page\" fájlba"));
  EXPECT_EQ(run.row(2).rfind("Runtime error 100", 0), 0u) << "it waits for a key: " << run.screen_text();
  EXPECT_EQ(run.files.at("Proba.page"), "x\r\n") << "written and closed before the wait";
}

}  // namespace
