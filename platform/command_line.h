#pragma once
// The command line of a program, read before its screen starts: --help and --version, the
// options that name the files a program also writes ("--csv FILE" or "--csv=FILE", in any
// order, each at most once), and the parameters.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The exit status after a command line the program does not understand.
inline constexpr int kUsageStatus = 2;

// The text for standard output when the first parameter is exactly --help (the program's
// help) or --version (its name and version); otherwise nothing and the program runs. A
// file named --help is reached as ./--help.
std::optional<std::string> standard_option_answer(const std::vector<std::string>& arguments, std::string_view program,
                                                  std::string_view help);

// The file each option given names, by option: files.at("--csv").
using NamedFiles = std::map<std::string, std::string, std::less<>>;
inline const NamedFiles kNoNamedFiles;

// What the parameters of a program without file options are.
enum class Parameters {
  none,          // the program reads none: every parameter is refused
  file_to_list,  // the one parameter names the file the program lists; before a first "--",
                 // one that looks like an option is refused
  as_given,      // every parameter reaches the program as it is
};

struct CommandLine {
  NamedFiles files;
  std::vector<std::string> arguments;
  // What is wrong with the command line; empty when the program can run.
  std::string problem;
};

// A program with file options takes no other parameters; one without them gets its parameters
// as `parameters` says. A first "--" ends the options in every program. A file named by an
// option must lead neither to the terminal the program runs on, nor to what its standard input
// reads or its standard output or error writes (a file, a pipe), nor to the file another
// option's name leads to, existing or not yet; a file to list must not be the file standard
// output writes to.
CommandLine read_command_line(const std::vector<std::string_view>& file_options,
                              const std::vector<std::string>& arguments, Parameters parameters = Parameters::none);

// The one line on standard error for a problem: what it is, and the usage.
std::string usage_line(std::string_view program, const std::vector<std::string_view>& file_options,
                       std::string_view problem, Parameters parameters = Parameters::none);

}  // namespace platform
