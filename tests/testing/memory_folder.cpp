#include "platform/memory_folder.h"

#include <algorithm>
#include <cstring>

#include "platform/console.h"

namespace platform {
namespace {

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t read(std::uint8_t* into, std::size_t room) override {
    const std::size_t n = std::min(room, bytes_.size() - next_);
    std::memcpy(into, bytes_.data() + next_, n);
    next_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
};

class MemorySink final : public ByteSink {
 public:
  MemorySink(std::map<std::string, std::string>& files, std::string name, std::optional<std::size_t>& room)
      : files_(files), name_(std::move(name)), room_(room) {}
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (room_ && count > *room_) {
      files_.erase(name_);  // as the system folder does with a half-written file
      runtime_error(file_error::kWriteError);
    }
    if (room_) *room_ -= count;
    files_[name_].append(reinterpret_cast<const char*>(bytes), count);
  }
  void close() override {}

 private:
  std::map<std::string, std::string>& files_;
  std::string name_;
  std::optional<std::size_t>& room_;
};

}  // namespace

std::unique_ptr<ByteSource> MemoryFolder::open_for_reading(const std::string& name) {
  const auto file = files.find(file_system_name(name));
  if (file == files.end()) return nullptr;
  return std::make_unique<MemorySource>(file->second);
}

std::unique_ptr<ByteSink> MemoryFolder::create(const std::string& name) {
  const std::string path = file_system_name(name);
  const auto failure = create_failures_.find(path);
  if (failure != create_failures_.end()) runtime_error(failure->second);
  files[path].clear();
  return std::make_unique<MemorySink>(files, path, disk_room_);
}

}  // namespace platform
