/*
 * Answers --help or --version only as the first parameter; in a later position they give nothing,
 * as does an empty list.
 */
#include "platform/standard_options.h"

namespace platform {

std::optional<std::string> standard_option_answer(const std::vector<std::string>& arguments,
                                                  std::string_view program, std::string_view help) {
  if (arguments.empty()) return std::nullopt;
  if (arguments.front() == "--help") return std::string(help) + "\n";
  if (arguments.front() == "--version") return std::string(program) + " " + PROGRAMS_VERSION + "\n";
  return std::nullopt;
}

}  // namespace platform
