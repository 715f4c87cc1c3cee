#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/fd_io.h"

namespace platform {

int file_error_from_errno(int error, int otherwise) {
  switch (error) {
    case ENOENT: return file_error::kNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return file_error::kPathNotFound;
    case EMFILE: case ENFILE: return file_error::kTooManyOpenFiles;
    case EACCES: case EPERM: case EISDIR: case EROFS: case ETXTBSY: return file_error::kAccessDenied;
    default: return otherwise;
  }
}

std::string file_system_name(std::string_view name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
    if (!continuation && ++characters > kMaxNameLength) return std::string(name.substr(0, i));
  }
  return std::string(name);
}

namespace {

class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  ~FdSource() override { ::close(fd_); }
  std::size_t read(std::uint8_t* into, std::size_t room) override {
    for (;;) {
      const ssize_t n = ::read(fd_, into, room);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) runtime_error(file_error::kReadError);
    }
  }

 private:
  int fd_;
};

// Removes the file when a write or the close fails, so no half-written file looks complete; a
// device or a pipe that was named as the file stays.
class FdSink final : public ByteSink {
 public:
  FdSink(int fd, std::string name, bool regular) : fd_(fd), name_(std::move(name)), regular_(regular) {}
  ~FdSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (!write_all(fd_, {reinterpret_cast<const char*>(bytes), count})) fail();
  }
  void close() override {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail();
  }

 private:
  [[noreturn]] void fail() {
    const int error = errno;
    if (regular_) ::unlink(name_.c_str());
    runtime_error(file_error_from_errno(error, file_error::kWriteError));
  }

  int fd_;
  std::string name_;
  bool regular_;
};

}  // namespace

std::unique_ptr<ByteSource> SystemFolder::open_for_reading(const std::string& name) {
  const std::string path = file_system_name(name);
  if (path.empty()) return nullptr;
  // Non-blocking, so naming a FIFO never hangs the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // Reads block again; a descriptor whose flags cannot be set is a failed open.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FdSource>(fd);
}

std::unique_ptr<ByteSink> SystemFolder::create(const std::string& name) {
  const std::string path = file_system_name(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // Creating, a missing entry can only be a folder of the path.
  if (fd < 0) runtime_error(errno == ENOENT ? file_error::kPathNotFound : file_error_from_errno(errno, file_error::kAccessDenied));
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  return std::make_unique<FdSink>(fd, path, regular);
}

TextFile::TextFile() : buffer_(new std::uint8_t[kBlock]) {}
TextFile::~TextFile() = default;

bool TextFile::open_for_reading(Folder& folder, const std::string& name) {
  close();
  source_ = folder.open_for_reading(name);
  return source_ != nullptr;
}

void TextFile::create(Folder& folder, const std::string& name) {
  close();
  sink_ = folder.create(name);
}

void TextFile::close() {
  if (sink_) {
    flush();
    auto sink = std::move(sink_);
    sink->close();
  }
  source_.reset();
  next_ = end_ = 0;
}

bool TextFile::refill() {
  if (!source_) return false;
  next_ = 0;
  end_ = source_->read(buffer_.get(), kBlock);
  return end_ > 0;
}

void TextFile::flush() {
  if (sink_ && end_ > 0) sink_->write(buffer_.get(), end_);
  end_ = 0;
}

std::string TextFile::read_line() {
  std::string line;
  while (more()) {
    const std::size_t start = next_;
    while (next_ < end_ && buffer_[next_] != '\r' && buffer_[next_] != '\n' && buffer_[next_] != kEndOfFileByte) ++next_;
    line.append(reinterpret_cast<const char*>(buffer_.get() + start), next_ - start);
    if (next_ == end_) continue;
    const std::uint8_t ending = buffer_[next_];
    if (ending == kEndOfFileByte) break;
    ++next_;
    if (ending == '\r' && more() && buffer_[next_] == '\n') ++next_;
    break;
  }
  return line;
}

void TextFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (end_ == kBlock) flush();
    const std::size_t n = std::min(bytes.size(), kBlock - end_);
    std::memcpy(buffer_.get() + end_, bytes.data(), n);
    end_ += n;
    bytes.remove_prefix(n);
  }
}

void TextFile::write_line(std::string_view text) {
  write(text);
  write_byte('\r');
  write_byte('\n');
}

}  // namespace platform
