#pragma once
// Byte I/O on file descriptors for the console backends.
#include <string_view>

namespace platform {

// Writes everything, retrying after interruptions; false when the descriptor fails.
bool write_all(int fd, std::string_view bytes);
// One byte, or ConsoleBackend::kEndOfInput / kTimedOut; a negative timeout waits without limit.
int read_byte(int fd, int timeout_ms);

}  // namespace platform
