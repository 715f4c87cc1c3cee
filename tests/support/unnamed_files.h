#pragma once
// Whether the file system of a folder makes unnamed files (O_TMPFILE): where it does, an
// output being written has no name until it is complete; elsewhere a named temporary shows.
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace testing_support {

inline bool makes_unnamed_files(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace testing_support
