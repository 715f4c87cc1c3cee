// What the two converters share: the prompt for the input, a name that is only a name, the
// output that would be the input, and an output that cannot be written; each case runs over
// both programs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/leafmake.h"
#include "platform/files.h"
#include "runlength/runpack.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"
#include "testing/recording_launcher.h"

namespace {

using testing_support::ProgramRun;
using testing_support::centred;
using Starts = std::vector<test_doubles::RecordingLauncher::Start>;

struct Converter {
  std::string name;
  platform::ProgramBody body;
  std::string title;
  std::string prompt;
  std::string keys_to_end;        // after the name: every key wait up to the end
  std::string keys_to_converted;  // after the name: up to the wait once the output is written
  std::string text, converted;
  std::string ending;                                     // of the output's name
  std::string lister;                                     // the program started, as the converter names it
  std::string start_message_before, start_message_after;  // around the output's name
};

void PrintTo(const Converter& c, std::ostream* os) { *os << c.name; }

const Converter kConverters[] = {
    {"Leafmake", leafmake::run, "Szövegfájl -> lapozott szövegfájl", "Listázandó fájl (Proba):", "abc", "",
     "Hello world\r\n", "Hello world\r\n", ".page", "Leafview.exe ", "Lapozott listázó program indítása a \"",
     "\" fájlhoz"},
    {"Runpack", runpack::run, "Futamhossz-kódolás", "A tömörítendő fájl (Proba):", "xyzw", "x", "AAAAAB\r\n",
     std::string("\0\0\5AB\r\n", 7), ".fhk", "Runview.exe", "Futamhossz-kódolt fájlt listázó program indítása a \"",
     "\" fájlhoz"},
};

class ConverterDialogue : public ::testing::TestWithParam<Converter> {
 protected:
  ProgramRun convert(const std::string& typed) {
    testing_support::RunOptions options;
    options.typed = typed;
    options.folder = &folder_;
    return testing_support::run_program(GetParam().body, options);
  }

  test_doubles::MemoryFolder folder_;
};

TEST_P(ConverterDialogue, EnterConvertsProbaAndStartsTheListerOnTheOutput) {
  const Converter& c = GetParam();
  folder_.files["Proba"] = c.text;
  const auto run = convert("\r" + c.keys_to_end);
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.files.at("Proba"), c.text);
  EXPECT_EQ(run.files.at("Proba" + c.ending), c.converted);
  EXPECT_EQ(run.started, (Starts{{c.lister, {"Proba" + c.ending}}}));
  const std::string start_message = c.start_message_before + "Proba" + c.ending + c.start_message_after;
  EXPECT_EQ(run.rows(1, 2), (std::vector<std::string>{centred(start_message), ""}));
}

TEST_P(ConverterDialogue, AFileThatDoesNotOpenBringsThePromptBackWithoutAMessage) {
  const Converter& c = GetParam();
  const auto run = convert("nincs ilyen\r\r");
  EXPECT_EQ(run.status, 100) << "the end of input at the third prompt";
  EXPECT_EQ(run.rows(1, 4), (std::vector<std::string>{centred(c.title), c.prompt + "nincs ilyen", c.prompt, c.prompt}));
  EXPECT_TRUE(run.started.empty());
}

// Blanks, shell characters and Hungarian letters are only a file name: the system gets the
// UTF-8 that was typed, the screen shows the letters, the lister gets the name as one argument.
TEST_P(ConverterDialogue, ATypedNameIsOneFileNameWhateverItHolds) {
  const Converter& c = GetParam();
  const std::string name = "árvíz; $(id) tűrő";
  folder_.files[name] = c.text;
  const auto run = convert(name + "\r" + c.keys_to_end);
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.files.at(name + c.ending), c.converted);
  EXPECT_EQ(run.started, (Starts{{c.lister, {name + c.ending}}}));
  EXPECT_EQ(run.row(1) + run.row(2), centred(c.start_message_before + name + c.ending + c.start_message_after))
      << "a title longer than a row goes on in the next";
}

// An input name that fits, but not with its ending appended: the output is refused with error
// 3, as any name too long is, never cut into the input's name or another file's.
TEST_P(ConverterDialogue, AnOutputNameThatWouldHaveToBeCutIsErrorThree) {
  const Converter& c = GetParam();
  for (const std::size_t length : {platform::kMaxNameLength + 1 - c.ending.size(), platform::kMaxNameLength}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    const std::string cut = (name + c.ending).substr(0, platform::kMaxNameLength);
    folder_.files = {{name, c.text}, {cut, "megmarad\r\n"}};
    const auto before = folder_.files;
    const auto run = convert(name + "\r" + c.keys_to_end);
    EXPECT_EQ(run.status, platform::stop_number::kPathNotFound) << run.screen_text();
    EXPECT_NE(run.screen_text().find("Runtime error 3 at $"), std::string::npos) << run.screen_text();
    EXPECT_EQ(run.files, before);
    EXPECT_TRUE(run.started.empty());
  }
}

// A byte 26 ends the text, as in every text file here: where it stands before the file's
// physical end, the screen after the conversion says so; a text to the end says nothing.
TEST_P(ConverterDialogue, ATextEndedByAByte26BeforeTheFilesEndIsTold) {
  const Converter& c = GetParam();
  const std::string told = "A szöveg a 26-os kódú bájtnál véget ért, a fájl többi része kimaradt.";
  const std::vector<std::pair<std::string, bool>> tails = {{"", false},
                                                           {"\x1a", true},
                                                           {"\x1a"
                                                            "a többi\r\n",
                                                            true}};
  for (const auto& [tail, tells] : tails) {
    SCOPED_TRACE(testing::PrintToString(tail));
    folder_.files["Proba"] = c.text + tail;
    const auto at_wait = convert("\r" + c.keys_to_converted);
    EXPECT_EQ(at_wait.status, 100) << "the end of input at the wait";
    EXPECT_EQ(at_wait.row(2) == told, tells) << at_wait.screen_text();
    const auto run = convert("\r" + c.keys_to_end);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.files.at("Proba" + c.ending), c.converted) << "the text up to the byte 26";
  }
}

TEST_P(ConverterDialogue, AnOutputThatCannotBeCreatedIsAnErrorStop) {
  const Converter& c = GetParam();
  folder_.files["Proba"] = c.text;
  folder_.fail_create("Proba" + c.ending, platform::stop_number::kAccessDenied);
  const auto run = convert("\r" + c.keys_to_end);
  EXPECT_EQ(run.status, platform::stop_number::kAccessDenied);
  EXPECT_NE(run.screen_text().find("Runtime error 5 at $"), std::string::npos) << run.screen_text();
  EXPECT_TRUE(run.started.empty());
}

TEST_P(ConverterDialogue, AFullDiskIsAnErrorStopThatLeavesNoHalfWrittenOutput) {
  const Converter& c = GetParam();
  std::string text;
  while (text.size() < 3 * platform::TextFile::kBlock) text += "Egy sor szöveg.\r\n";
  folder_.files["Proba"] = text;
  folder_.fill_disk_after(platform::TextFile::kBlock);
  const auto run = convert("\r" + c.keys_to_end);
  EXPECT_EQ(run.status, platform::stop_number::kWriteError);
  EXPECT_EQ(run.files.count("Proba" + c.ending), 0U);
  EXPECT_TRUE(run.started.empty());
}

INSTANTIATE_TEST_SUITE_P(Both, ConverterDialogue, ::testing::ValuesIn(kConverters),
                         [](const auto& test) { return test.param.name; });

}  // namespace
