#include "testing/memory_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/console.h"

namespace test_doubles {
namespace {

class MemorySource final : public platform::ByteSource {
 public:
  MemorySource(std::string bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
  std::size_t read(std::uint8_t* into, std::size_t room) override {
    const std::size_t n = std::min({room, piece_, bytes_.size() - next_});
    std::memcpy(into, bytes_.data() + next_, n);
    next_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t piece_;
  std::size_t next_ = 0;
};

class MemorySink final : public platform::ByteSink {
 public:
  MemorySink(std::map<std::string, std::string>& files, std::string name, std::optional<std::size_t>& room)
      : files_(files), name_(std::move(name)), room_(room) {}
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (room_ && count > *room_) {
      files_.erase(name_);  // as the system folder does with a half-written file
      platform::runtime_error(platform::file_error::kWriteError);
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

std::unique_ptr<platform::ByteSource> MemoryFolder::open_for_reading(const std::string& name) {
  const auto file = files.find(platform::file_system_name(name));
  if (file == files.end()) return nullptr;
  return std::make_unique<MemorySource>(file->second, piece_);
}

std::unique_ptr<platform::ByteSink> MemoryFolder::create(const std::string& name) {
  const std::string path = platform::file_system_name(name);
  const auto failure = create_failures_.find(path);
  if (failure != create_failures_.end()) platform::runtime_error(failure->second);
  files[path].clear();
  return std::make_unique<MemorySink>(files, path, disk_room_);
}

}  // namespace test_doubles
