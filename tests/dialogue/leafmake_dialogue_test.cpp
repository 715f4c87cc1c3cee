/*
 * Runs the converter on an in-memory folder with only the input's name typed, then checks the
 * conversion message left on the screen, the output or the status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Enter alone takes the default name, and no key is left for the wait, so the run ends there
  // with error 100.
  const auto run = make(folder, "\r");
  EXPECT_EQ(run.row(1), centred("\"Proba\" fájl konverziója a lapozott \"Proba.page\" fájlba"));
  EXPECT_EQ(run.row(2).rfind("Runtime error 100", 0), 0u) << "it waits for a key: " << run.screen_text();
  EXPECT_EQ(run.files.at("Proba.page"), "x\r\n") << "written and closed before the wait";
}

// The title names the output whole, then the file system refuses a name that long: error 3.
TEST(LeafmakeDialogue, TheTitleNamesTheOutputWholeWhereTheFileSystemRefusesIt) {
  test_doubles::MemoryFolder folder;
  // The five bytes of ".page" make this 256, one past the usual limit of 255, while the input's
  // own name still fits.
  const std::string name(251, 'n');
  folder.files[name] = "a\r\n";
  auto title_of = [](const ProgramRun& run) {  // the rows a long title fills, joined
    std::string rows;
    // The title's 547 characters fill seven rows of 80 and break inside the names, so only the
    // joined text can be searched.
    for (const std::string& row : run.rows(1, 8)) rows += row;
    return rows;
  };
  const auto converting = make(folder, name + "\r");
  EXPECT_NE(title_of(converting).find("\"" + name + "\" fájl konverziója a lapozott \"" + name + ".page\" fájlba"),
            std::string::npos)
      << converting.screen_text();
  EXPECT_EQ(converting.status, platform::stop_number::kPathNotFound);
}

}  // namespace
