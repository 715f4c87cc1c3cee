#pragma once
// Where writing a name lands, decided once by what the name finally leads to.
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

// A file descriptor, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = other.release();
    }
    return *this;
  }
  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// A name followed through every symbolic link, a dangling one included. An existing file that
// is not regular (a device, a FIFO, a terminal, a folder) is written where it is, by the name.
// A regular file, or the entry a new file would take, is an entry of a folder reached through
// the folder's descriptor, so that what is done to it later (a rename, a removal) happens
// there, even when the folder is moved or renamed meanwhile.
struct FileDestination {
  int error = 0;          // errno of the lookup that failed; nothing else holds then
  bool in_place = false;  // an existing file that is not regular
  Descriptor folder;      // otherwise the folder (opened as a path only)
  std::string entry;      // and the entry in it
  bool exists = false;    // a regular file is there
  struct stat file {};    // the file found, regular or in place
};

FileDestination find_destination(const std::string& path);

inline bool same_inode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace platform
