#pragma once
// The timing tables as the tests read them back: a line cut into cells, a CSV file's rows, and
// the rows without the seconds columns that the screen does not show.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Cells = std::vector<std::string>;

// The cells between the separators, each without its outer blanks.
Cells split(std::string_view line, char separator);

// The rows of a CSV file, cut at its commas; each line must end in CR LF.
std::vector<Cells> csv_table(std::string_view bytes);

// The table without the seconds column after each time ("Rek-idő (s)" after "Rek-idő"), each
// of whose cells is first checked against the time beside it in ten-thousandths: the same,
// within the rounding of both.
std::vector<Cells> without_seconds(std::vector<Cells> table);

}  // namespace testing_support
