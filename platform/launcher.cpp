/*
 * Reduces a program name by trimming trailing blanks first, because they would hide an .exe
 * ending.
 */
#include "platform/launcher.h"

namespace platform {

std::string executable_name(std::string_view program) {
  while (!program.empty() && program.back() == ' ') program.remove_suffix(1);
  if (program.size() > 4 && program.substr(program.size() - 4) == ".exe") program.remove_suffix(4);
  return std::string(program);
}

}  // namespace platform
