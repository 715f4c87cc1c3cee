/*
 * Matches the arguments against the known options and collects one file name per option.
 * read_names stops at the first problem and returns its description, which file_options turns into
 * a usage message. The names keep the order of the options, not that of the command line.
 */
#include "toolkit/file_options.h"

#include <algorithm>

#include "platform/usage_message.h"

namespace toolkit {
namespace {

// What is wrong with the arguments, empty when nothing is; fills in the names given.
std::string read_names(const std::vector<std::string_view>& options, const std::vector<std::string>& arguments,
                       std::vector<std::string>& names) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // For "--csv=a.csv" the option is "--csv" and the name "a.csv"; without an equals sign npos
    // makes the whole argument the option.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const std::string option = argument.substr(0, equals);
    const auto known = std::find(options.begin(), options.end(), option);
    if (known == options.end()) {
      return (argument.starts_with("-") ? "unknown option " : "unexpected argument ") + argument;
    }
    std::string& name = names[static_cast<std::size_t>(known - options.begin())];
    // A non-empty name is proof of an earlier use, because an empty one ends the parsing below.
    if (!name.empty()) return option + " is given twice";
    if (equals != std::string::npos) {
      name = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      // Steps over the name, so that the loop does not take it for an option. A name that starts
      // with "--" needs the equals form.
      name = arguments[++i];
    }
    if (name.empty()) return option + " needs a file name";
  }
  return {};
}

}  // namespace

std::optional<std::vector<std::string>> file_options(std::string_view program,
                                                     const std::vector<std::string_view>& options,
                                                     const std::vector<std::string>& arguments) {
  std::vector<std::string> names(options.size());
  const std::string problem = read_names(options, arguments, names);
  if (problem.empty()) return names;
  std::string usage = std::string(program) + ": " + problem + "; usage: " + std::string(program);
  for (std::string_view option : options) usage += " [" + std::string(option) + " FILE]";
  platform::write_usage_message(usage);
  return std::nullopt;
}

}  // namespace toolkit
