/*
 * Moves bytes through raw descriptors: a write goes on until the last byte is out, and a read
 * waits in poll for one byte.
 */
#include "platform/fd_io.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "platform/console.h"

namespace platform {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int read_byte(int fd, int timeout_ms) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return ConsoleBackend::kTimedOut;
    if (ready < 0) return ConsoleBackend::kEndOfInput;
    unsigned char byte = 0;
    const ssize_t n = ::read(fd, &byte, 1);
    // Another reader may have taken the byte since poll, so EAGAIN means waiting again and not the
    // end.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return ConsoleBackend::kEndOfInput;
    return byte;
  }
}

}  // namespace platform
