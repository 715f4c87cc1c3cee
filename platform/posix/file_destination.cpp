#include "platform/posix/file_destination.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace platform {
namespace {

// The path a name leads to through its symbolic links, read as text: the name itself when it
// is no link. Stops after as many links as the system follows.
std::string followed_links(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) return path;
    std::string next(target, static_cast<std::size_t>(n));
    if (next.front() != '/') next.insert(0, path.substr(0, path.rfind('/') + 1));
    path = std::move(next);
  }
  return path;
}

}  // namespace

FileDestination find_destination(const std::string& path) {
  FileDestination found;
  const Descriptor file(::open(path.c_str(), O_PATH | O_CLOEXEC));
  if (file.is_open()) {
    if (::fstat(file.get(), &found.file) != 0) {
      found.error = errno;
      return found;
    }
    found.in_place = !S_ISREG(found.file.st_mode);
    if (found.in_place) return found;
    found.exists = true;
  } else if (errno != ENOENT) {
    found.error = errno;
    return found;
  }
  // The system followed the links to a regular file or to nothing yet; read as text, they name
  // its folder and its entry there (a link to /proc/self/fd/N of a regular file included).
  const std::string target = followed_links(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  found.entry = target.substr(slash + 1);
  found.folder = Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!found.folder.is_open()) {
    found.error = errno;
    return found;
  }
  // The text must lead where the system led: not so when the name changed meanwhile, or a
  // link names no path (a deleted file's descriptor).
  struct stat there {};
  const bool present = ::fstatat(found.folder.get(), found.entry.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
  if (found.exists ? !present || !same_inode(there, found.file) : present) found.error = ENOENT;
  return found;
}

bool same_destination(const std::string& a, const std::string& b) {
  const FileDestination x = find_destination(a), y = find_destination(b);
  if (x.error != 0 || y.error != 0) {
    std::error_code ignored;
    return std::filesystem::absolute(a, ignored).lexically_normal() ==
           std::filesystem::absolute(b, ignored).lexically_normal();
  }
  const bool x_there = x.in_place || x.exists, y_there = y.in_place || y.exists;
  if (x_there || y_there) return x_there && y_there && same_inode(x.file, y.file);
  struct stat x_folder {
  }, y_folder{};
  return ::fstat(x.folder.get(), &x_folder) == 0 && ::fstat(y.folder.get(), &y_folder) == 0 &&
         same_inode(x_folder, y_folder) && x.entry == y.entry;
}

}  // namespace platform
