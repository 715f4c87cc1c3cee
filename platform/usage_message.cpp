#include "platform/usage_message.h"

#include <string>
#include <unistd.h>

#include "platform/fd_io.h"

namespace platform {

void write_usage_message(std::string_view line) {
  std::string text(line);
  // On a terminal the console has already switched off the output processing that turns a
  // line feed into a new line.
  text += isatty(STDERR_FILENO) ? "\r\n" : "\n";
  write_all(STDERR_FILENO, text);
}

}  // namespace platform
