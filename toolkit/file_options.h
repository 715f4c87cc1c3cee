#pragma once
// Command-line options that name the files a program also writes: "--csv FILE" or
// "--csv=FILE", in any order, each at most once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// The exit status after a command line the program does not understand.
inline constexpr int kUsageStatus = 2;

// The file named for each of `options` ("--csv", ...), in their order; empty where an option is
// not given. An unknown option or argument, a missing or repeated file name: a one-line
// message with the usage on standard error, and nullopt.
std::optional<std::vector<std::string>> file_options(std::string_view program,
                                                     const std::vector<std::string_view>& options,
                                                     const std::vector<std::string>& arguments);

}  // namespace toolkit
