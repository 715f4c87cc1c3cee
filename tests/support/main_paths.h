#pragma once
// The programs' main paths (tests/e2e/main_paths.txt), as every harness that plays them reads
// them, and the expected screens their "screen" steps name (tests/screens).
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct Step {
  std::string kind;
  int row = 0;
  std::string text;  // the keys, the row's text, or the screen's name
  int status = 0;    // or the milliseconds of a pause
  // What the English screen shows, or the English keys; empty where it is the same.
  std::optional<std::string> english;
};

struct MainPath {
  std::string program;
  std::vector<Step> steps;
};

std::vector<MainPath> read_main_paths();

// One main path in one language.
struct Played {
  MainPath path;
  std::string language;
  // The step in the language played: its English text where it has one.
  Step step(const Step& hungarian) const;
};

// Test names and failures show the program and the language, not the bytes of the case.
void PrintTo(const Played& played, std::ostream* out);
std::vector<Played> in_both_languages(const std::vector<MainPath>& paths);

// An expected screen: 25 rows of UTF-8 text, trailing blanks dropped, where a `~` stands for
// any one character (a blank too), for what moves from run to run such as a measured time.
using ScreenRows = std::vector<std::string>;
inline constexpr char kMask = '~';

std::string screen_file(const std::string& name, const std::string& language);
// The file's rows, 25 of them (missing rows empty); none for a missing file.
ScreenRows read_screen(const std::string& file);
bool screen_matches(const ScreenRows& expected, const ScreenRows& shown);
// The rows that differ, expected and shown, for a failure message.
std::string screen_difference(const ScreenRows& expected, const ScreenRows& shown);
// UPDATE_SCREENS=1: the harnesses write what they see in place of the expected screens.
bool updating_screens();
// Writes `shown` as the expected screen, keeping the masks of the file it replaces.
void rewrite_screen(const std::string& file, const ScreenRows& shown);
// `shown` against its file: empty when it is as expected, else the file's name and the rows
// that differ. While updating, the file is rewritten from it instead.
std::string screen_failure(const std::string& file, const ScreenRows& shown);

// The colours of a shown screen: an attribute byte (background << 4 | text colour, the
// console's numbers) for each of the 25 rows of 80 cells.
using ScreenColours = std::vector<std::vector<std::uint8_t>>;

// Where colours matter, a screen NAME has a second file, NAME.LANGUAGE.colours.txt: a legend
// line of symbols and attributes (".=07 #=0f"), then a row of symbols for each screen row,
// the legend's first symbol standing for the cells beyond a row's end. A blank's text colour
// is not seen, so only its background counts.
std::string colours_file(const std::string& name, const std::string& language);
// `colours` against the file: empty when they are as expected or no file asks for them, else
// the rows that differ. While updating, an existing file is rewritten from them instead.
std::string colours_failure(const std::string& file, const ScreenRows& shown, const ScreenColours& colours);

}  // namespace testing_support
