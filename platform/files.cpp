/*
 * Gives the programs buffered text files on top of POSIX descriptors. SystemFolder turns a name
 * into a byte source or sink, and TextFile keeps one block buffer in front of the one it holds. A
 * file written whole goes to a temporary in the output's folder, registered in unfinished_files
 * until close() renames it, so the output appears only when close() is reached. A file that does
 * not open for reading comes back as null; failures in creating, reading or writing go to
 * runtime_error.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/byte_search.h"
#include "platform/console.h"
#include "platform/fd_io.h"
#include "platform/unfinished_files.h"

namespace platform {

int file_error_from_errno(int error, int otherwise) {
  switch (error) {
    case ENOENT: return stop_number::kNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return stop_number::kPathNotFound;
    case EMFILE:
    case ENFILE: return stop_number::kTooManyOpenFiles;
    // ENXIO: a FIFO that no one reads.
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case ENXIO: return stop_number::kAccessDenied;
    // The caller names the error for what it was doing: a full disk (ENOSPC) during a write
    // arrives here and becomes kWriteError.
    default: return otherwise;
  }
}

std::string file_system_name(std::string_view name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a cut falls before
    // the first byte of a character and never inside one.
    const bool continuation = (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
    if (!continuation && ++characters > kMaxNameLength) return std::string(name.substr(0, i));
  }
  return std::string(name);
}

bool same_file(const std::string& name, const std::string& other) {
  struct stat a {
  }, b{};
  // Inode numbers repeat from one file system to the next, so the device has to match as well.
  return ::stat(name.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool same_file(const std::string& name, int fd) {
  struct stat a {
  }, b{};
  return ::stat(name.c_str(), &a) == 0 && ::fstat(fd, &b) == 0 && S_ISREG(b.st_mode) && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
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
      if (errno != EINTR) runtime_error(stop_number::kReadError);
    }
  }

 private:
  int fd_;
};

// Writes a file in place, or a temporary file that takes the output's name on close. A failed
// write or close removes what was written, so no half-written file looks complete; a device
// or a pipe that was named as the file stays. A temporary never closed is removed.
class FdSink final : public ByteSink {
 public:
  FdSink(int fd, std::string path, bool removable) : fd_(fd), path_(std::move(path)), removable_(removable) {}
  FdSink(int fd, std::string temporary, std::string output, int slot)
      : fd_(fd), path_(std::move(temporary)), removable_(true), output_(std::move(output)), slot_(slot) {}
  ~FdSink() override {
    if (fd_ < 0) return;
    ::close(fd_);
    if (slot_ >= 0) drop();
  }
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (!write_all(fd_, {reinterpret_cast<const char*>(bytes), count})) fail();
  }
  void close() override {
    // The member is cleared before anything can fail, so the destructor cannot close the same
    // descriptor number a second time.
    const int fd = fd_;
    fd_ = -1;
    // Closing comes before the rename because a delayed write error may show only here, and the
    // output's name must then keep its old contents. On Linux an interrupted close has already
    // released the descriptor, so EINTR is no failure and is not retried.
    if (::close(fd) != 0 && errno != EINTR) fail();
    if (slot_ < 0) return;
    if (::rename(path_.c_str(), output_.c_str()) != 0) fail();
    // Forgotten only after the rename: until then the temporary still exists and has to stay
    // registered for removal.
    unfinished_files::forget(slot_);
    slot_ = -1;
  }

 private:
  void drop() {
    ::unlink(path_.c_str());
    if (slot_ >= 0) unfinished_files::forget(slot_);
    slot_ = -1;
  }
  [[noreturn]] void fail() {
    // Saved first, because the unlink in drop() may change errno.
    const int error = errno;
    if (removable_) drop();
    runtime_error(file_error_from_errno(error, stop_number::kWriteError));
  }

  int fd_;
  std::string path_;
  bool removable_;
  std::string output_;
  int slot_ = -1;
};

// Creating, a missing entry can only be a folder of the path.
[[noreturn]] void creating_failed(int error) {
  runtime_error(error == ENOENT ? stop_number::kPathNotFound
                                : file_error_from_errno(error, stop_number::kAccessDenied));
}

// Non-blocking, so a FIFO without a reader fails at once instead of hanging the open.
std::unique_ptr<ByteSink> create_in_place(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) creating_failed(errno);
  // Back to blocking for the writes: write_all takes EAGAIN as a failure, so a FIFO that is merely
  // full would otherwise end the program.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) creating_failed(errno);
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  return std::make_unique<FdSink>(fd, path, regular);
}

// The file a name leads to through its symbolic links: the name itself when it is no link.
std::string followed_links(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    // A readlink error means the path is no link or does not exist, and then it is the answer
    // itself. A result that fills the array may have been cut, so it is not followed.
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) return path;
    std::string next(target, static_cast<std::size_t>(n));
    // A relative target counts from the link's own folder: a/b/link leading to ../x becomes
    // a/b/../x. For a link without a slash, rfind gives npos, npos + 1 wraps to 0, and nothing is
    // put in front.
    if (next.front() != '/') next.insert(0, path.substr(0, path.rfind('/') + 1));
    path = std::move(next);
  }
  runtime_error(stop_number::kPathNotFound);  // a loop of links, as opening it would find
}

// A new file beside `output`, named after it and this process, held for removal.
int create_temporary(const std::string& output, std::string& temporary, int& slot) {
  const std::size_t start = output.rfind('/') + 1;
  // The cut at 200 bytes leaves room for the additions within the 255 bytes of a name: with a
  // seven-digit process number and "-99" it comes to 1 + 200 + 1 + 7 + 3 + 4 = 216.
  std::size_t length = std::min<std::size_t>(output.size() - start, 200);
  while (length > 0 && start + length < output.size() &&
         (static_cast<unsigned char>(output[start + length]) & 0xC0) == 0x80) {
    --length;  // a UTF-8 sequence stays whole
  }
  const std::string stem =
      output.substr(0, start) + "." + output.substr(start, length) + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For out/list.txt in process 321 the names tried are out/.list.txt.321.tmp, then
    // out/.list.txt.321-1.tmp, up to -99. Staying in the output's folder keeps the later rename
    // within one directory.
    temporary = stem + (attempt > 0 ? "-" + std::to_string(attempt) : "") + ".tmp";
    // Registered before the open, so there is no moment when the temporary exists without being
    // held for removal.
    if (!unfinished_files::hold(temporary, slot)) runtime_error(stop_number::kTooManyOpenFiles);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int error = errno;
    unfinished_files::forget(slot);
    // O_EXCL refuses a name already taken, and only that is worth another number; other errors
    // would meet the next name too.
    if (error != EEXIST) creating_failed(error);
  }
  runtime_error(stop_number::kAccessDenied);
}

}  // namespace

std::unique_ptr<ByteSource> SystemFolder::open_for_reading(const std::string& name) {
  const std::string path = file_system_name(name);
  if (path.empty()) return nullptr;
  // Non-blocking, so naming a FIFO never hangs the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  // A directory opens read-only without an error, so it has to be turned away here.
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
  return create_in_place(file_system_name(name));
}

std::unique_ptr<ByteSink> SystemFolder::create_whole(const std::string& name) {
  // The rename in close() would replace a symbolic link itself, so the temporary is made for the
  // file behind it.
  const std::string output = followed_links(file_system_name(name));
  struct stat info {};
  const bool exists = ::stat(output.c_str(), &info) == 0;
  // Renaming over a device or a FIFO would put a regular file in its place.
  if (exists && !S_ISREG(info.st_mode)) return create_in_place(output);
  // A file that could not be emptied stays as it is, as it would without the temporary.
  if (exists && ::faccessat(AT_FDCWD, output.c_str(), W_OK, AT_EACCESS) != 0) creating_failed(errno);
  std::string temporary;
  int slot = -1;
  const int fd = create_temporary(output, temporary, slot);
  auto sink = std::make_unique<FdSink>(fd, temporary, output, slot);
  // The open's 0666 is reduced by the umask, while fchmod sets the bits exactly; a new file keeps
  // what the umask left.
  if (exists && ::fchmod(fd, info.st_mode & 07777) != 0) creating_failed(errno);
  return sink;
}

bool SystemFolder::writes_over_input(const std::string& output, const std::string& input) {
  const std::string path = file_system_name(output);
  return same_file(path, file_system_name(input)) || same_file(path, STDIN_FILENO);
}

bool SystemFolder::is_standard_output(const std::string& name) {
  return same_file(file_system_name(name), STDOUT_FILENO);
}

// block_ is declared before buffer_ and so is set first, which the allocation relies on.
TextFile::TextFile(std::size_t block) : block_(std::max<std::size_t>(block, 256)), buffer_(new std::uint8_t[block_]) {}
// Bytes still buffered are not written here; only close() or flush() hands them on.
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

void TextFile::create_whole(Folder& folder, const std::string& name) {
  close();
  sink_ = folder.create_whole(name);
}

void TextFile::close() {
  if (sink_) {
    // Must run while sink_ is still set, since flush() drops the buffered bytes when there is no
    // sink.
    flush();
    auto sink = std::move(sink_);
    sink->close();
  }
  source_.reset();
  next_ = end_ = 0;
}

// Reads over the buffer from its start, so it may be called only when no unread byte is left;
// read_more() is the one that keeps them.
bool TextFile::refill() {
  if (!source_) return false;
  next_ = 0;
  end_ = source_->read(buffer_.get(), block_);
  return end_ > 0;
}

bool TextFile::read_more() {
  if (!source_) return false;
  std::memmove(buffer_.get(), buffer_.get() + next_, end_ - next_);
  end_ -= next_;
  next_ = 0;
  const std::size_t n = source_->read(buffer_.get() + end_, block_ - end_);
  end_ += n;
  return n > 0;
}

void TextFile::flush() {
  if (sink_ && end_ > 0) sink_->write(buffer_.get(), end_);
  end_ = 0;
}

std::string TextFile::read_line() {
  std::string line;
  read_line_pieces([&line](std::string_view piece) { line.append(piece); });
  return line;
}

TextFile::LineAhead TextFile::line_ahead() {
  std::size_t searched = 0;  // bytes from next_ on known to hold no line end
  // The first pass looks only at what is already buffered; read_more() runs before each later
  // pass. Once it returns false, the unread rest is the last line, even without a line end.
  for (bool read = true;; read = read_more()) {
    const std::string_view buffered(reinterpret_cast<const char*>(buffer_.get() + next_), end_ - next_);
    const std::size_t end = ByteSet<'\r', '\n', kEndOfFileByte>::find(buffered, searched);
    if (end < buffered.size() || !read) return {buffered.substr(0, end), true};
    // A full buffer has to be handed out now: read_more() would have room for 0 bytes and take the
    // resulting 0 for the physical end.
    if (buffered.size() == block_) return {buffered, false};
    // read_more() moves the unread bytes to the start, but this offset counts from next_ and so
    // stays right; a long line is not searched again from its beginning.
    searched = buffered.size();
  }
}

void TextFile::skip_line_end() {
  if (!more()) return;
  const std::uint8_t ending = buffer_[next_];
  if (ending != '\r' && ending != '\n') return;
  ++next_;
  // more() refills when the CR was the last byte buffered, so a CR LF split between two blocks
  // still counts as one line end. LF CR counts as two.
  if (ending == '\r' && more() && buffer_[next_] == '\n') ++next_;
}

void TextFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (end_ == block_) flush();
    // With a block of 256 and 250 bytes buffered, a text of 20 puts in 6, the next pass flushes,
    // and the other 14 start the empty buffer.
    const std::size_t n = std::min(bytes.size(), block_ - end_);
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
