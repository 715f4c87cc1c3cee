#include "platform/posix/fd_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/console.h"

namespace platform {
namespace {

// poll() on one descriptor, retried after interruptions: > 0 ready, 0 timed out, < 0 failed.
int poll_one(int fd, short events, int timeout_ms) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int ready = ::poll(&p, 1, timeout_ms);
    if (ready >= 0 || errno != EINTR) return ready;
  }
}

// A non-blocking descriptor that is not ready yet is waited for, never spun on.
bool wait_after_eagain(int fd, short events) { return errno == EAGAIN && poll_one(fd, events, -1) > 0; }

// Reads exactly count bytes unless the descriptor ends or fails first.
std::size_t read_fully(int fd, unsigned char* into, std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd, into + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && (errno == EINTR || wait_after_eagain(fd, POLLOUT))) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

KeyboardReader::KeyboardReader(int fd) : fd_(fd), kind_(Kind::other) {
  struct stat st {};
  if (::isatty(fd)) {
    kind_ = Kind::terminal;
  } else if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    kind_ = Kind::file;
  } else if (S_ISFIFO(st.st_mode) && ::pipe2(peek_, O_CLOEXEC | O_NONBLOCK) == 0) {
    kind_ = Kind::pipe;
  }
}

KeyboardReader::~KeyboardReader() {
  give_back();  // for the program that started this one, or the next in a script
  for (int fd : peek_) {
    if (fd >= 0) ::close(fd);
  }
}

int KeyboardReader::next(int timeout_ms) {
  if (next_ == end_) {
    if (kind_ == Kind::pipe) take_from_pipe(end_);
    next_ = end_ = 0;
    if (!wait_readable(timeout_ms)) return ConsoleBackend::kTimedOut;
    end_ = fill();
    if (end_ == 0) return ConsoleBackend::kEndOfInput;
  }
  return buffer_[next_++];
}

void KeyboardReader::drop_if_next(unsigned char byte) {
  const int got = next(0);
  if (got >= 0 && got != byte) --next_;  // next() handed it out of the buffer: it goes back
}

// A failed poll lets the read report the end.
bool KeyboardReader::wait_readable(int timeout_ms) { return poll_one(fd_, POLLIN, timeout_ms) != 0; }

std::size_t KeyboardReader::fill() {
  if (kind_ == Kind::pipe) {
    const std::size_t n = peek_pipe();
    if (kind_ == Kind::pipe) return n;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && (errno == EINTR || wait_after_eagain(fd_, POLLIN))) continue;
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
}

// Copies the waiting bytes without taking them (tee), then reads the copies.
std::size_t KeyboardReader::peek_pipe() {
  for (;;) {
    const ssize_t n = ::tee(fd_, peek_[1], buffer_.size(), SPLICE_F_NONBLOCK);
    if (n > 0) return read_fully(peek_[0], buffer_.data(), static_cast<std::size_t>(n));
    if (n == 0) return 0;
    if (errno == EINTR || wait_after_eagain(fd_, POLLIN)) continue;  // woken without data: wait again
    kind_ = Kind::other;                                             // a descriptor tee cannot copy: read it plainly
    return 0;
  }
}

void KeyboardReader::take_from_pipe(std::size_t count) {
  std::array<unsigned char, 4096> scratch;
  while (count > 0) {
    const std::size_t n = read_fully(fd_, scratch.data(), std::min(count, scratch.size()));
    if (n == 0) break;
    count -= n;
  }
}

void KeyboardReader::give_back() {
  if (kind_ == Kind::pipe) {
    take_from_pipe(next_);
  } else if (kind_ == Kind::file) {
    ::lseek(fd_, -static_cast<off_t>(end_ - next_), SEEK_CUR);
  } else {
    return;
  }
  next_ = end_ = 0;
}

void KeyboardReader::keep_typed_ahead() {
  if (kind_ != Kind::terminal) return;
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(next_), buffer_.begin() + static_cast<std::ptrdiff_t>(end_),
            buffer_.begin());
  end_ -= next_;
  next_ = 0;
  while (end_ < buffer_.size() && poll_one(fd_, POLLIN, 0) > 0) {
    const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n <= 0) break;  // an end or an error shows at the next read
    end_ += static_cast<std::size_t>(n);
  }
}

void KeyboardReader::drop_typed() {
  if (kind_ == Kind::terminal) ::tcflush(fd_, TCIFLUSH);
}

}  // namespace platform
