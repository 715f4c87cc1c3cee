#pragma once
// The expected screens of the main paths (tests/screens), as every harness that plays them
// compares them with what it shows.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A screen as shown: 25 rows of UTF-8 text, trailing blanks dropped.
using ScreenRows = std::vector<std::string>;
// The colours of a shown screen: an attribute byte (background << 4 | text colour, the
// console's numbers) for each of the 25 rows of 80 cells.
using ScreenColours = std::vector<std::vector<std::uint8_t>>;

// A screen NAME's file, NAME.LANGUAGE.txt: its rows, where a `~` stands for any one character
// (a blank too), for what moves from run to run such as a measured time.
std::string screen_file(const std::string& name, const std::string& language);
// Where colours matter, its second file, NAME.LANGUAGE.colours.txt: a legend line of symbols
// and attributes (".=07 #=0f"), then a row of symbols for each screen row, the legend's first
// symbol standing for the cells beyond a row's end. A blank's text colour is not seen, so only
// its background counts.
std::string colours_file(const std::string& name, const std::string& language);

// A screen file's rows, 25 of them (missing rows empty); none for a missing file.
ScreenRows read_screen(const std::string& file);

// UPDATE_SCREENS=1: the harnesses write what they show in place of the expected screens,
// keeping the masks of the files they replace.
bool updating_screens();
// `shown` against its file: empty when it is as expected, else the file's name and the rows
// that differ. While updating, the file is rewritten from it instead.
std::string screen_failure(const std::string& file, const ScreenRows& shown);
// `colours` against the file: empty when they are as expected or no file asks for them, else
// the first cell of each row that differs. While updating, an existing file is rewritten.
std::string colours_failure(const std::string& file, const ScreenRows& shown, const ScreenColours& colours);

}  // namespace testing_support
