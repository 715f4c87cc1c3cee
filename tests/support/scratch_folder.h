#pragma once
// A fresh folder for one test, removed with everything in it at the end, so a program can be
// started in a folder of its own as a user would start it.
#include <string>
#include <string_view>

namespace testing_support {

class ScratchFolder {
 public:
  // A folder under the system's temporary folder whose name starts with `prefix`.
  explicit ScratchFolder(std::string_view prefix = "e2e");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string path(std::string_view name) const { return path_ + "/" + std::string(name); }
  void write(std::string_view name, std::string_view bytes) const;
  // The file's bytes; empty when it cannot be read.
  std::string read(std::string_view name) const;
  // A copy of the sample text Proba of the source tree.
  void add_sample() const;

 private:
  std::string path_;
};

}  // namespace testing_support
