#pragma once
// The folder of in-process tests: files in memory that a test fills and reads back, with the
// failures of a real disk on request.
#include <map>
#include <optional>
#include <string>

#include "platform/files.h"

namespace platform {

class MemoryFolder final : public Folder {
 public:
  // Stops with error `code` when a file of this name is created.
  void fail_create(const std::string& name, int code) { create_failures_[name] = code; }
  // Stops with the write error once more than `bytes` bytes went to a file (a full disk).
  void fill_disk_after(std::size_t bytes) { disk_room_ = bytes; }

  std::unique_ptr<ByteSource> open_for_reading(const std::string& name) override;
  std::unique_ptr<ByteSink> create(const std::string& name) override;

  // Name to contents; a test fills it and reads it back.
  std::map<std::string, std::string> files;

 private:
  std::map<std::string, int> create_failures_;
  std::optional<std::size_t> disk_room_;
};

}  // namespace platform
