#pragma once
// The folder of in-process tests and fuzz targets: files in memory that a test fills and reads
// back, with the failures of a real disk on request.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

namespace test_doubles {

class MemoryFolder final : public platform::Folder {
 public:
  // Stops with error `code` when a file of this name is created.
  void fail_create(const std::string& name, int code) { create_failures_[name] = code; }
  // Stops with the write error once more than `bytes` bytes went to a file (a full disk).
  void fill_disk_after(std::size_t bytes) { disk_room_ = bytes; }
  // Each read gives at most `bytes` bytes, as from a pipe or a slow disk, so a reader meets
  // its block ends everywhere.
  void read_in_pieces(std::size_t bytes) { piece_ = bytes == 0 ? 1 : bytes; }

  std::unique_ptr<platform::ByteSource> open_for_reading(const std::string& name) override;
  std::unique_ptr<platform::ByteSink> create(const std::string& name) override;
  // The name keeps what it held until the file is closed.
  std::unique_ptr<platform::ByteSink> create_whole(const std::string& name) override;

  // Name to contents; a test fills it and reads it back.
  std::map<std::string, std::string> files;

 private:
  // The name, unless it does not fit a file system or its create is to fail: an error stop.
  std::string checked_create(const std::string& name) const;

  std::map<std::string, int> create_failures_;
  std::optional<std::size_t> disk_room_;
  std::size_t piece_ = SIZE_MAX;
};

}  // namespace test_doubles
