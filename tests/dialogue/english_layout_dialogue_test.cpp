// The English screens of the file programs take no more rows than the Hungarian ones for every
// name length: a title that fits one row in Hungarian fits it in English too.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/leafmake.h"
#include "pages/leafview.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "runlength/runpack.h"
#include "runlength/runview.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"

namespace {

using testing_support::ProgramRun;

struct FileProgram {
  std::string name;
  platform::ProgramBody body;
  bool lister;           // given the name as its parameter; a converter gets it typed
  std::string contents;  // of the named file
  std::string keys;      // after the name: every key wait up to the end
};

void PrintTo(const FileProgram& p, std::ostream* os) { *os << p.name; }

const FileProgram kPrograms[] = {
    {"Leafmake", leafmake::run, false, "a\r\n", "abc"},
    {"Runpack", runpack::run, false, "AAAAAB\r\n", "xyzw"},
    {"Leafview", leafview::run, true, "a\r\n", "x"},
    {"Runview", runview::run, true, std::string("\0AB\r\n", 5), "Nx"},
};

// Rows that hold something at each key wait, and at the end.
std::vector<int> rows_in_use(const ProgramRun& run) {
  std::vector<int> counts;
  auto count = [](const platform::Screen& screen) {
    int n = 0;
    for (int y = 1; y <= platform::Screen::kRows; ++y) n += !testing_support::utf8_row(screen, y).empty();
    return n;
  };
  for (const platform::Screen& screen : run.key_waits) counts.push_back(count(screen));
  counts.push_back(count(run.screen));
  return counts;
}

class EnglishLayout : public ::testing::TestWithParam<FileProgram> {
 protected:
  void TearDown() override { platform::use_language(platform::kOwnLanguage); }

  ProgramRun run_in(std::string_view language, const std::string& file_name) {
    platform::use_language(language);
    const FileProgram& p = GetParam();
    test_doubles::MemoryFolder folder;
    folder.files[file_name] = p.contents;
    testing_support::RunOptions options;
    options.folder = &folder;
    if (p.lister) {
      options.arguments = {file_name};
      options.typed = p.keys;
    } else {
      options.typed = file_name + "\r" + p.keys;
    }
    return testing_support::run_program(p.body, options);
  }
};

// The lengths run past the longest name each message fits in Hungarian (15 to 29 characters
// with the quotes and the ending), so every message is tried at its edge.
TEST_P(EnglishLayout, NoScreenTakesARowMoreThanInHungarian) {
  for (std::size_t length = 1; length <= 60; ++length) {
    const std::string file_name(length, 'n');
    const auto hungarian = rows_in_use(run_in("hu", file_name));
    const auto english = rows_in_use(run_in("en", file_name));
    ASSERT_EQ(english.size(), hungarian.size()) << "the same key waits, name length " << length;
    for (std::size_t wait = 0; wait < english.size(); ++wait) {
      EXPECT_LE(english[wait], hungarian[wait]) << "name length " << length << ", screen " << wait;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FilePrograms, EnglishLayout, ::testing::ValuesIn(kPrograms),
                         [](const auto& test) { return test.param.name; });

}  // namespace
