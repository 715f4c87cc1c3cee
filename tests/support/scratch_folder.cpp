/*
 * Creates a uniquely named folder, reads and writes files in it by name, and deletes the whole
 * tree with the object.
 */
#include "support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace testing_support {

ScratchFolder::ScratchFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
  // The call replaces the six X characters in place, so it needs a writable buffer, and the path
  // is known only afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder: " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor,
  // which would end the test process.
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path(name), std::ios::binary) << bytes;
}

std::string ScratchFolder::read(std::string_view name) const {
  std::ifstream in(path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void ScratchFolder::add_sample() const {
  std::filesystem::copy_file(std::string(SAMPLES_DIR) + "/Proba", path("Proba"),
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testing_support
