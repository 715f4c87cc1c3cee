#include "platform/command_line.h"

#include <algorithm>

#include "platform/files.h"

namespace platform {
namespace {

constexpr std::string_view kEndOfOptions = "--";

// What is wrong with the arguments, empty when nothing is; fills in the names given.
std::string read_names(const std::vector<std::string_view>& options, const std::vector<std::string>& arguments,
                       NamedFiles& files) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == kEndOfOptions) {
      // Nothing follows the options of a program that has them.
      return i + 1 < arguments.size() ? "unexpected argument " + arguments[i + 1] : "";
    }
    // The first '=' splits, so "--csv=a=b" names the file "a=b". Without one, npos makes the
    // substr below take the whole argument.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const std::string option = argument.substr(0, equals);
    if (std::find(options.begin(), options.end(), option) == options.end()) {
      return (argument.starts_with("-") ? "unknown option " : "unexpected argument ") + argument;
    }
    // This has to come before the emplace below, which would silently keep the first name.
    if (files.contains(option)) return option + " is given twice";
    std::string name;
    if (equals != std::string::npos) {
      name = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      // The name is the next argument, skipped by the increment. One starting with "--" is not
      // taken, so "--csv --x" reports a missing name, while "--csv=--x" accepts it.
      name = arguments[++i];
    }
    // Catches both "--csv=" and an option with nothing usable after it.
    if (name.empty()) return option + " needs a file name";
    files.emplace(option, std::move(name));
  }
  return {};
}

// What of the program's own the name leads to, written: "" when nothing.
std::string_view own_stream_named(const std::string& name) {
  switch (own_stream(name)) {
    case OwnStream::terminal: return "the terminal";
    case OwnStream::input: return "standard input";
    case OwnStream::output: return "standard output";
    case OwnStream::error: return "standard error";
    case OwnStream::none: break;
  }
  return {};
}

// Writing the file would destroy what the program reads, mix into what it shows, or land on
// the other option's file.
std::string clashes(const std::vector<std::string_view>& options, const NamedFiles& files) {
  for (std::string_view option : options) {
    const auto named = files.find(option);
    if (named == files.end()) continue;
    const std::string& name = named->second;
    if (const std::string_view own = own_stream_named(name); !own.empty()) {
      return std::string(option) + " names " + std::string(own);
    }
    for (auto other = std::next(named); other != files.end(); ++other) {
      if (same_destination(name, other->second)) return named->first + " and " + other->first + " name the same file";
    }
  }
  return {};
}

// Every program's last paragraphs of --help, in both languages.
constexpr std::string_view kLanguageHelp =
    "Language: the texts are Hungarian unless the environment asks for English. The\n"
    "first entry of LANGUAGE (a colon-separated list) whose language is hu or en\n"
    "decides; failing that, the first of LC_ALL, LC_MESSAGES and LANG that is set\n"
    "and not empty. A value's language is its part before any _, . or @ (en_GB.UTF-8\n"
    "is en): en gives English, anything else (C too) Hungarian.\n"
    "\n"
    "Nyelv: a szövegek magyarok, hacsak a környezet nem angolt kér. A LANGUAGE\n"
    "(kettősponttal tagolt lista) első olyan eleme dönt, amelynek a nyelve hu vagy\n"
    "en; ha nincs ilyen, az LC_ALL, LC_MESSAGES és LANG közül az első beállított,\n"
    "nem üres. Egy érték nyelve a _, . vagy @ előtti része (en_GB.UTF-8: en): az en\n"
    "angolt ad, minden más (a C is) magyart.";

// A parameter the program cannot take: before a first "--", an option it does not know ("-"
// alone is none); anywhere, a parameter of a program that reads none. Empty when all can be.
std::string untaken_parameter(const std::vector<std::string>& arguments, Parameters parameters) {
  bool options_ended = false;
  for (const std::string& argument : arguments) {
    if (!options_ended && argument == kEndOfOptions) {
      options_ended = true;
    } else if (!options_ended && argument.size() > 1 && argument.starts_with("-")) {
      return "unknown option " + argument;
    } else if (parameters == Parameters::none) {
      return "unexpected argument " + argument;
    }
  }
  return {};
}

// A lister writing the file it lists would list its own output without end.
std::string lists_own_output(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1 || !SystemFolder().is_standard_output(arguments.front())) return {};
  return arguments.front() + " is its own standard output";
}

}  // namespace

std::optional<std::string> standard_option_answer(const std::vector<std::string>& arguments, std::string_view program,
                                                  std::string_view help) {
  // Guards the front() calls below; only the first argument is looked at, so a later --help is
  // handled as an ordinary argument.
  if (arguments.empty()) return std::nullopt;
  if (arguments.front() == "--help") return std::string(help) + "\n\n" + std::string(kLanguageHelp) + "\n";
  if (arguments.front() == "--version") return std::string(program) + " " + PROGRAMS_VERSION + "\n";
  return std::nullopt;
}

CommandLine read_command_line(const std::vector<std::string_view>& file_options,
                              const std::vector<std::string>& arguments, Parameters parameters) {
  CommandLine line;
  if (file_options.empty()) {
    if (parameters != Parameters::as_given) line.problem = untaken_parameter(arguments, parameters);
    const bool ended = !arguments.empty() && arguments.front() == kEndOfOptions;
    line.arguments.assign(arguments.begin() + (ended ? 1 : 0), arguments.end());
    if (parameters == Parameters::file_to_list && line.problem.empty()) line.problem = lists_own_output(line.arguments);
    return line;
  }
  line.problem = read_names(file_options, arguments, line.files);
  if (line.problem.empty()) line.problem = clashes(file_options, line.files);
  return line;
}

std::string usage_line(std::string_view program, const std::vector<std::string_view>& file_options,
                       std::string_view problem, Parameters parameters) {
  // For example "prog: --csv needs a file name; usage: prog [--csv FILE]".
  std::string usage = std::string(program) + ": " + std::string(problem) + "; usage: " + std::string(program);
  for (std::string_view option : file_options) usage += " [" + std::string(option) + " FILE]";
  if (parameters == Parameters::file_to_list) usage += " [FILE]";
  return usage;
}

}  // namespace platform
