#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "runlength/runpack.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::centred;

ProgramRun pack(test_doubles::MemoryFolder& folder, const std::string& typed) {
  testing_support::RunOptions options;
  options.typed = typed;
  options.folder = &folder;
  return testing_support::run_program(runlength::run_runpack, options);
}

const std::string kPrompt = "A tömörítendő fájl (Proba):";
const std::string kText = "AAAAAB\r\n";
const std::string kCoded = std::string("\0\0\5AB\r\n", 7);

std::string start_of_lister(const std::string& name) {
  return centred("Futamhossz-kódolt fájlt listázó program indítása a \"" + name + ".fhk\" fájlhoz");
}

bool ended_at_a_key_wait(const ProgramRun& run) {
  return run.status == 100 && run.screen_text().find("Runtime error 100") != std::string::npos;
}

// Enter takes the default; then each key moves the program one wait further.
TEST(RunpackDialogue, EnterCodesProbaAndEachKeyLeadsToTheNextStep) {
  struct Step {
    std::string typed;
    std::string title;  // its end: a key wait of the title screen has the cursor at row 1
    bool coded;
    bool started;
  };
  const std::vector<Step> steps = {
      {"\r", " a tömör \"Proba.fhk\" fájlba", false, false},
      {"\rx", centred("Futamhossz-kódolás után"), true, false},
      {"\rxy", start_of_lister("Proba"), true, false},
      {"\rxyz", start_of_lister("Proba"), true, true},
  };
  for (const Step& step : steps) {
    test_doubles::MemoryFolder folder;
    folder.files["Proba"] = kText;
    const auto run = pack(folder, step.typed);
    EXPECT_TRUE(ended_at_a_key_wait(run)) << step.typed << "\n" << run.screen_text();
    EXPECT_TRUE(run.row(1).ends_with(step.title)) << step.typed << "\n" << run.screen_text();
    EXPECT_EQ(run.files.count("Proba.fhk") && run.files.at("Proba.fhk") == kCoded, step.coded) << step.typed;
    EXPECT_EQ(run.started.size(), step.started ? 1U : 0U) << step.typed;
  }

  test_doubles::MemoryFolder folder;
  folder.files["Proba"] = kText;
  const auto run = pack(folder, "\rxyzw");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.files.at("Proba"), kText);
  EXPECT_EQ(run.files.at("Proba.fhk"), kCoded);
  const std::vector<test_doubles::RecordingLauncher::Start> started = {{"Runview.exe", {"Proba.fhk"}}};
  EXPECT_EQ(run.started, started);
}

TEST(RunpackDialogue, AMissingFileBringsThePromptBackWithoutAMessage) {
  test_doubles::MemoryFolder folder;
  const auto run = pack(folder, "nincs ilyen\r\r");
  EXPECT_TRUE(ended_at_a_key_wait(run));
  EXPECT_EQ(run.rows(1, 4), (std::vector<std::string>{centred("Futamhossz-kódolás"), kPrompt + "nincs ilyen",
                                                       kPrompt, kPrompt}));
}

// Blanks, shell characters and Hungarian letters are only a file name: the system gets the
// UTF-8 that was typed, the screen shows the letters, Runview gets the name as one argument.
TEST(RunpackDialogue, ATypedNameIsOneFileNameWhateverItHolds) {
  const std::string name = "árvíz; $(id) tűrő";
  test_doubles::MemoryFolder folder;
  folder.files[name] = kText;
  const auto run = pack(folder, name + "\rxyz");
  EXPECT_EQ(run.row(1) + run.row(2), start_of_lister(name)) << "a title of 82 characters";
  EXPECT_EQ(run.files.at(name + ".fhk"), kCoded);
  const std::vector<test_doubles::RecordingLauncher::Start> started = {{"Runview.exe", {name + ".fhk"}}};
  EXPECT_EQ(run.started, started);
}

TEST(RunpackDialogue, AnOutputThatCannotBeCreatedOrWrittenIsAnErrorStop) {
  test_doubles::MemoryFolder refused;
  refused.files["Proba"] = kText;
  refused.fail_create("Proba.fhk", platform::file_error::kAccessDenied);
  const auto not_created = pack(refused, "\rxyzw");
  EXPECT_EQ(not_created.status, platform::file_error::kAccessDenied);
  EXPECT_NE(not_created.screen_text().find("Runtime error 5 at $"), std::string::npos) << not_created.screen_text();

  test_doubles::MemoryFolder full;
  std::string text;
  while (text.size() < 3 * platform::TextFile::kBlock) text += "Egy sor szöveg.\r\n";
  full.files["Proba"] = text;
  full.fill_disk_after(platform::TextFile::kBlock);
  const auto not_written = pack(full, "\rxyzw");
  EXPECT_EQ(not_written.status, platform::file_error::kWriteError);
  EXPECT_EQ(not_written.files.count("Proba.fhk"), 0U) << "no half-written file is left";
  EXPECT_TRUE(not_written.started.empty());
}

// Cut after 255 characters, the name with ".fhk" appended would be the input's own.
TEST(RunpackDialogue, ANameWhoseCodedFileWouldBeTheInputIsAskedAgain) {
  const std::string name(platform::kMaxNameLength, 'a');
  test_doubles::MemoryFolder folder;
  folder.files[name] = kText;
  folder.files["Proba"] = kText;
  const auto run = pack(folder, name + "\r\rxyzw");
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.files.at(name), kText);
  EXPECT_EQ(run.started.at(0).arguments, std::vector<std::string>{"Proba.fhk"});
}

}  // namespace
