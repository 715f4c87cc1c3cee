#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/posix/fd_io.h"
#include "platform/posix/file_destination.h"
#include "platform/posix/unfinished_entries.h"

namespace platform {
namespace {

// The error-stop number for a failed call's errno; `otherwise` for errors of no known kind.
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
    default: return otherwise;
  }
}

}  // namespace

bool names_fit(std::string_view path) {
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (slash - start > kMaxNameLength) return false;
    start = slash + 1;
  }
  return true;
}

bool same_file(const std::string& name, const std::string& other) {
  struct stat a {
  }, b{};
  return ::stat(name.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && same_inode(a, b);
}

bool same_file(const std::string& name, int fd) {
  struct stat a {
  }, b{};
  return ::stat(name.c_str(), &a) == 0 && ::fstat(fd, &b) == 0 && S_ISREG(b.st_mode) && same_inode(a, b);
}

namespace {

// What the descriptor reads or writes, when writing `named` would land there: its terminal (by
// any name of the device, or as /dev/tty), or its file, pipe or FIFO; never another device.
OwnStream stream_of(const struct stat& named, bool names_dev_tty, int fd, OwnStream kind) {
  struct stat open {};
  if (::fstat(fd, &open) != 0) return OwnStream::none;
  if (!S_ISCHR(open.st_mode)) return same_inode(named, open) ? kind : OwnStream::none;
  const bool terminal = ::isatty(fd) == 1 && S_ISCHR(named.st_mode);
  return terminal && (names_dev_tty || named.st_rdev == open.st_rdev) ? OwnStream::terminal : OwnStream::none;
}

}  // namespace

OwnStream own_stream(const std::string& name) {
  struct stat named {
  }, dev_tty{};
  if (::stat(name.c_str(), &named) != 0) return OwnStream::none;
  const bool names_dev_tty =
      S_ISCHR(named.st_mode) && ::stat("/dev/tty", &dev_tty) == 0 && named.st_rdev == dev_tty.st_rdev;
  const std::pair<int, OwnStream> streams[] = {{STDIN_FILENO, OwnStream::input},
                                               {STDOUT_FILENO, OwnStream::output},
                                               {STDERR_FILENO, OwnStream::error}};
  OwnStream found = OwnStream::none;
  for (const auto& [fd, kind] : streams) {
    const OwnStream stream = stream_of(named, names_dev_tty, fd, kind);
    if (stream == OwnStream::terminal) return stream;
    if (found == OwnStream::none) found = stream;
  }
  return found;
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

// Creating, a missing entry can only be a folder of the path.
[[noreturn]] void creating_failed(int error) {
  runtime_error(error == ENOENT ? stop_number::kPathNotFound
                                : file_error_from_errno(error, stop_number::kAccessDenied));
}

[[noreturn]] void writing_failed(int error) { runtime_error(file_error_from_errno(error, stop_number::kWriteError)); }

// Writes a file in place. A failed write or close removes what was written, so no
// half-written file looks complete: the regular file the name led to when it was opened (not
// a link to it), as long as its folder's entry still holds that file. A device or a pipe
// named as the file stays.
class InPlaceSink final : public ByteSink {
 public:
  InPlaceSink(Descriptor fd, FileDestination place) : fd_(std::move(fd)), place_(std::move(place)) {
    if (::fstat(fd_.get(), &written_) != 0) written_ = {};
  }
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (!write_all(fd_.get(), {reinterpret_cast<const char*>(bytes), count})) fail();
  }
  void close() override {
    if (::close(fd_.release()) != 0 && errno != EINTR) fail();
  }

 private:
  [[noreturn]] void fail() {
    const int error = errno;
    struct stat there {};
    if (place_.folder.is_open() && S_ISREG(written_.st_mode) &&
        ::fstatat(place_.folder.get(), place_.entry.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_inode(there, written_)) {
      ::unlinkat(place_.folder.get(), place_.entry.c_str(), 0);
    }
    writing_failed(error);
  }

  Descriptor fd_;
  FileDestination place_;
  struct stat written_ {};
};

// Gives a temporary its name beside the output's entry, `.NAME.PID.tmp` (with -N where that is
// taken), by `make(name)`, which returns 0 or its errno; the name is held for removal first.
// 0 or the errno that stopped it.
template <typename Make>
int name_temporary(int folder, const std::string& entry, std::string& temporary, int& slot, Make make) {
  std::size_t length = std::min<std::size_t>(entry.size(), 200);
  while (length > 0 && length < entry.size() && (static_cast<unsigned char>(entry[length]) & 0xC0) == 0x80) {
    --length;  // a UTF-8 sequence stays whole
  }
  const std::string stem = "." + entry.substr(0, length) + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + (attempt > 0 ? "-" + std::to_string(attempt) : "") + ".tmp";
    if (!unfinished_files::hold(folder, temporary, slot)) return EMFILE;
    const int error = make(temporary);
    if (error == 0) return 0;
    unfinished_files::forget(slot);
    slot = -1;
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// A new file beside the output that takes the output's name only once it is complete and
// closed, or at its first commit, after which it is written where it stands. Unnamed where the
// file system allows (O_TMPFILE), so that no ending, not even a SIGKILL, leaves it behind; it
// is given a name only to be renamed over the output. A named one is held for removal until
// then. A temporary that never took the output's name is removed.
class WholeSink final : public ByteSink {
 public:
  WholeSink(Descriptor fd, FileDestination place, std::string temporary, int slot)
      : fd_(std::move(fd)), place_(std::move(place)), temporary_(std::move(temporary)), slot_(slot) {}
  ~WholeSink() override {
    fd_.reset();
    drop();
  }
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (!write_all(fd_.get(), {reinterpret_cast<const char*>(bytes), count})) fail(errno);
    written_ += static_cast<off_t>(count);
  }
  void commit() override {
    if (!placed_) {
      name_temporary_file();
      take_the_name();
    }
    committed_ = written_;
  }
  void close() override {
    if (!placed_) name_temporary_file();
    if (::close(fd_.release()) != 0 && errno != EINTR) fail(errno);
    if (!placed_) take_the_name();
  }

 private:
  int folder() const { return place_.folder.get(); }
  void name_temporary_file() {
    if (!temporary_.empty()) return;
    const int error = name_temporary(folder(), place_.entry, temporary_, slot_,
                                     [this](const std::string& name) { return link_in(name); });
    if (error != 0) fail(error);
  }
  void take_the_name() {
    if (::renameat(folder(), temporary_.c_str(), folder(), place_.entry.c_str()) != 0) fail(errno);
    unfinished_files::forget(slot_);
    slot_ = -1;
    placed_ = true;
  }
  // The unnamed file as `name`: through its descriptor where the system lets this process, else
  // through /proc.
  int link_in(const std::string& name) {
    if (::linkat(fd_.get(), "", folder(), name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    return ::linkat(AT_FDCWD, self.c_str(), folder(), name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
  }
  void drop() {
    if (slot_ < 0) return;
    ::unlinkat(folder(), temporary_.c_str(), 0);
    unfinished_files::forget(slot_);
    slot_ = -1;
  }
  [[noreturn]] void fail(int error) {
    if (placed_ && fd_.is_open()) (void)::ftruncate(fd_.get(), committed_);
    fd_.reset();
    drop();
    writing_failed(error);
  }

  Descriptor fd_;
  FileDestination place_;
  std::string temporary_;  // empty while the file is unnamed
  int slot_;
  bool placed_ = false;  // the output's name is this file's
  off_t written_ = 0, committed_ = 0;
};

// Non-blocking, so a FIFO without a reader fails at once instead of hanging the open.
Descriptor opened_for_writing(int folder, const std::string& name, int flags) {
  Descriptor fd(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | flags, 0666));
  if (!fd.is_open()) creating_failed(errno);
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) creating_failed(errno);
  return fd;
}

FileDestination destination(const std::string& name) {
  if (!names_fit(name)) runtime_error(stop_number::kPathNotFound);
  FileDestination place = find_destination(name);
  if (place.error != 0) creating_failed(place.error);
  return place;
}

std::unique_ptr<ByteSink> in_place(const std::string& name, FileDestination place) {
  Descriptor fd = place.in_place ? opened_for_writing(AT_FDCWD, name, O_TRUNC)
                                 : opened_for_writing(place.folder.get(), place.entry, O_TRUNC | O_NOFOLLOW);
  // Writing nothing already fails on a device that takes nothing (/dev/full).
  if (::write(fd.get(), "", 0) < 0) writing_failed(errno);
  return std::make_unique<InPlaceSink>(std::move(fd), std::move(place));
}

// The replaced file's owner and group where this process may give them (as root both, else
// the group where the user belongs to it; otherwise the file is the writer's), then its mode,
// which a change of owner may have cut.
void keep_owner_and_mode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  if (::fchmod(fd, old.st_mode & 07777) != 0) creating_failed(errno);
}

}  // namespace

std::unique_ptr<ByteSource> SystemFolder::open_for_reading(const std::string& name) {
  if (name.empty() || !names_fit(name)) return nullptr;
  // Non-blocking, so naming a FIFO never hangs the open.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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

std::unique_ptr<ByteSink> SystemFolder::create(const std::string& name) { return in_place(name, destination(name)); }

std::unique_ptr<ByteSink> SystemFolder::create_whole(const std::string& name) {
  FileDestination place = destination(name);
  if (place.in_place) return in_place(name, std::move(place));
  const int folder = place.folder.get();
  // A file that could not be emptied stays as it is, as it would without the temporary.
  if (place.exists && ::faccessat(folder, place.entry.c_str(), W_OK, AT_EACCESS) != 0) creating_failed(errno);
  std::string temporary;
  int slot = -1;
  Descriptor fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!fd.is_open()) {
    // A file system without unnamed files: a named one, created new.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) creating_failed(errno);
    const int error = name_temporary(folder, place.entry, temporary, slot, [&](const std::string& entry) {
      fd = Descriptor(::openat(folder, entry.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      return fd.is_open() ? 0 : errno;
    });
    if (error != 0) creating_failed(error);
  }
  if (place.exists) keep_owner_and_mode(fd.get(), place.file);
  return std::make_unique<WholeSink>(std::move(fd), std::move(place), temporary, slot);
}

bool SystemFolder::writes_over_input(const std::string& output, const std::string& input) {
  return same_file(output, input) || own_stream(output) != OwnStream::none;
}

bool SystemFolder::is_standard_output(const std::string& name) { return same_file(name, STDOUT_FILENO); }

}  // namespace platform
