/*
 * Keeps files as strings in a map and serves them through the platform's source and sink
 * interfaces. Opening gives a source over a copy of the contents; creating gives a sink that
 * refers back to the folder's map and to its remaining disk room, so the folder must outlive its
 * sinks. An ordinary sink changes the file with each write, a whole one gathers bytes and replaces
 * the file on commit or close.
 */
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
    // With pieces of 4, a file of 10 bytes is read as 4, 4, 2 and then 0, which marks the end.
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

// Writes into the folder's file, or, whole, into its own bytes that replace the file on close.
class MemorySink final : public platform::ByteSink {
 public:
  MemorySink(std::map<std::string, std::string>& files, std::string name, std::optional<std::size_t>& room, bool whole)
      : files_(files), name_(std::move(name)), room_(room), whole_(whole) {}
  void write(const std::uint8_t* bytes, std::size_t count) override {
    // A write that does not fit is refused entirely: with room for 10, a write of 6 passes and a
    // second 6 stops, as only 4 are left.
    if (room_ && count > *room_) {
      if (!whole_) files_.erase(name_);  // as the system folder does with a half-written file
      platform::runtime_error(platform::stop_number::kWriteError);
    }
    // The room is the folder's own, so the writes of all its sinks draw on the same amount.
    if (room_) *room_ -= count;
    (whole_ ? pending_ : files_[name_]).append(reinterpret_cast<const char*>(bytes), count);
  }
  // What a whole file holds so far takes the name; a later failed write keeps it.
  void commit() override {
    // Copied, not moved, since later writes append to the same bytes and the next commit or close
    // stores them from the start again.
    if (whole_) files_[name_] = pending_;
  }
  void close() override {
    // An ordinary sink has nothing left to do here. A whole one dropped without commit or close
    // leaves the old file as it was.
    if (whole_) files_[name_] = std::move(pending_);
  }

 private:
  std::map<std::string, std::string>& files_;
  std::string name_;
  std::optional<std::size_t>& room_;
  bool whole_;
  std::string pending_;
};

}  // namespace

std::unique_ptr<platform::ByteSource> MemoryFolder::open_for_reading(const std::string& name) {
  if (!platform::names_fit(name)) return nullptr;
  const auto file = files.find(name);
  if (file == files.end()) return nullptr;
  return std::make_unique<MemorySource>(file->second, piece_);
}

std::unique_ptr<platform::ByteSink> MemoryFolder::create(const std::string& name) {
  // The check comes before the clearing, so a create that fails leaves an existing file's contents
  // alone.
  const std::string path = checked_create(name);
  files[path].clear();
  return std::make_unique<MemorySink>(files, path, disk_room_, false);
}

std::unique_ptr<platform::ByteSink> MemoryFolder::create_whole(const std::string& name) {
  // The map is not touched yet: a name that is new appears in it only at the first commit or
  // close.
  return std::make_unique<MemorySink>(files, checked_create(name), disk_room_, true);
}

std::string MemoryFolder::checked_create(const std::string& name) const {
  if (!platform::names_fit(name)) platform::runtime_error(platform::stop_number::kPathNotFound);
  const auto failure = create_failures_.find(name);
  if (failure != create_failures_.end()) platform::runtime_error(failure->second);
  return name;
}

}  // namespace test_doubles
