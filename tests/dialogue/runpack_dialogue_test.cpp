/*
 * Follows Runpack through its key waits by running it again and again with one more key typed.
 * Each shortened run ends at a wait, and the title, the output file and the recorded starts show
 * how far it came. A last run with enough keys ends with status 0 and leaves the input unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  return testing_support::run_program(runpack::run, options);
}

const std::string kText = "AAAAAB\r\n";
// Zero bytes lead the data, so the length 7 is given; a plain literal would yield an empty string.
const std::string kCoded = std::string("\0\0\5AB\r\n", 7);

std::string start_of_lister(const std::string& name) {
  return centred("Futamhossz-kódolt fájlt listázó program indítása a \"" + name + ".fhk\" fájlhoz");
}

// Status 100 says that the input ran out, not at which wait; the title and the other checks tell
// that.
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
    // A new folder for each step, so coded output cannot be left over from the step before.
    test_doubles::MemoryFolder folder;
    folder.files["Proba"] = kText;
    const auto run = pack(folder, step.typed);
    EXPECT_TRUE(ended_at_a_key_wait(run)) << step.typed << "\n" << run.screen_text();
    // Comparing the end suits both kinds of title in the table: the tail of a row and a whole
    // centred row.
    EXPECT_TRUE(run.row(1).ends_with(step.title)) << step.typed << "\n" << run.screen_text();
    // The count comes first because at() throws for a file that is absent.
    EXPECT_EQ(run.files.count("Proba.fhk") && run.files.at("Proba.fhk") == kCoded, step.coded) << step.typed;
    // The last two steps show the same title; the recorded start alone tells them apart.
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

}  // namespace
