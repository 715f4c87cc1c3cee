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

TEST(LeafmakeDialogue, EnterConvertsProbaAndStartsTheListerOnProbaPage) {
  test_doubles::MemoryFolder folder;
  folder.files["Proba"] = "Hello world\r\n";
  const auto run = make(folder, "\rabc");
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.files.at("Proba.page"), "Hello world\r\n");
  EXPECT_EQ(run.started, (std::vector<test_doubles::RecordingLauncher::Start>{{"Leafview.exe ", {"Proba.page"}}}));
  EXPECT_EQ(run.rows(1, 2), (std::vector<std::string>{
                                centred("Lapozott listázó program indítása a \"Proba.page\" fájlhoz"), ""}));
}

TEST(LeafmakeDialogue, TheConversionMessageStaysUntilAKey) {
  test_doubles::MemoryFolder folder;
  folder.files["Proba"] = "x\r\n";
  const auto run = make(folder, "\r");
  EXPECT_EQ(run.row(1), centred("\"Proba\" fájl konverziója a lapozott \"Proba.page\" fájlba"));
  EXPECT_EQ(run.row(2).rfind("Runtime error 100", 0), 0u) << "it waits for a key: " << run.screen_text();
  EXPECT_EQ(run.files.at("Proba.page"), "x\r\n") << "written and closed before the wait";
}

TEST(LeafmakeDialogue, AFileThatDoesNotOpenBringsThePromptBack) {
  test_doubles::MemoryFolder folder;
  const auto run = make(folder, "nincs\r\r");
  EXPECT_EQ(run.rows(1, 4),
            (std::vector<std::string>{centred("Szövegfájl -> lapozott szövegfájl"), "Listázandó fájl (Proba):nincs",
                                      "Listázandó fájl (Proba):", "Listázandó fájl (Proba):"}));
  EXPECT_TRUE(run.started.empty());
}

TEST(LeafmakeDialogue, ANameWithBlanksReachesTheListerAsOneParameter) {
  test_doubles::MemoryFolder folder;
  folder.files["két szó"] = "a\r\n";
  const auto run = make(folder, "két szó\rabc");
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.files.at("két szó.page"), "a\r\n");
  EXPECT_EQ(run.started, (std::vector<test_doubles::RecordingLauncher::Start>{{"Leafview.exe ", {"két szó.page"}}}));
}

// 255 characters and more: the cut name of the paged file would be the input itself.
TEST(LeafmakeDialogue, ANameWhosePagedFileWouldBeTheInputIsAskedAgain) {
  test_doubles::MemoryFolder folder;
  const std::string long_name(255, 'n');
  folder.files[long_name] = "megmarad\r\n";
  folder.files["Proba"] = "a\r\n";
  const auto run = make(folder, long_name + "\r\rabc");
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.files.at(long_name), "megmarad\r\n");
  EXPECT_EQ(run.started.at(0).arguments, std::vector<std::string>{"Proba.page"});
}

TEST(LeafmakeDialogue, AnOutputFileThatCannotBeCreatedIsAnErrorStop) {
  test_doubles::MemoryFolder folder;
  folder.files["Proba"] = "a\r\n";
  folder.fail_create("Proba.page", 5);
  const auto run = make(folder, "\rabc");
  EXPECT_EQ(run.status, 5);
  EXPECT_TRUE(run.started.empty());
}

}  // namespace
