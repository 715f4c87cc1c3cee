#pragma once
// A program's command line as Windows passes it: one string, which the started program's C
// runtime (CommandLineToArgvW's rules) splits back into the arguments.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The argument so that it is read back exactly: as it is when it holds no blank, tab, line
// end or quote and is not empty; else in quotes, each quote preceded by a backslash, and the
// backslashes before a quote or the closing quote doubled.
std::wstring quoted_argument(std::wstring_view argument);

// The program's own name first (split by simpler rules: quoted whole, as no file name holds
// a quote), then the arguments, one blank between them.
std::wstring command_line(std::wstring_view program, const std::vector<std::wstring>& arguments);

}  // namespace platform
