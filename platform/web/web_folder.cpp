#include "platform/web/web_folder.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/console.h"

// The page keeps its file panel from changing a file while it is written.
EM_JS(void, web_writing, (const char* name, int open), { self.edition.writing(UTF8ToString(name), open); });
// Puts the stored file of that name into the worker's folder, or takes it out there when the
// stored folder has none, and waits until that is done.
EM_JS(int, web_fetch_file, (const char* name),
      { return Asyncify.handleSleep(function(wakeUp) { self.edition.fetchFile(UTF8ToString(name), wakeUp); }); });
// Hands closed files to the page and waits until they are stored, all in one change; 0 when the
// store refused them (its quota is full, say).
EM_JS(int, web_store_files, (const char* const* names, int count), {
  return Asyncify.handleSleep(function(wakeUp) {
    const list = [];
    for (let i = 0; i < count; ++i) list.push(UTF8ToString(HEAPU32[(names >> 2) + i]));
    self.edition.storeFiles(list, wakeUp);
  });
});

namespace platform {
namespace {

// A name the stored folder can hold. "." and ".." name the worker's folders, never a file.
bool folder_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.size() <= kMaxNameLength &&
         name.find('/') == std::string::npos;
}

// Where the terminal edition finds no such folder (or a name too long), error 3.
void check_output_name(const std::string& name) {
  if (!folder_name(name)) runtime_error(stop_number::kPathNotFound);
}

class StoredSink final : public ByteSink {
 public:
  StoredSink(WebFolder& folder, std::unique_ptr<ByteSink> file, const std::string& name)
      : folder_(folder), file_(std::move(file)), name_(name) {
    web_writing(name_.c_str(), 1);
  }
  ~StoredSink() override {
    if (file_ != nullptr) web_writing(name_.c_str(), 0);
  }
  void write(const std::uint8_t* bytes, std::size_t count) override { file_->write(bytes, count); }
  // The panel leaves the file alone until the folder holds what was written: a download or
  // a stop in between would otherwise meet the old file while the program has done.
  void close() override {
    const auto file = std::move(file_);
    file->close();
    folder_.closed(name_);
    web_writing(name_.c_str(), 0);
  }

 private:
  WebFolder& folder_;
  std::unique_ptr<ByteSink> file_;
  std::string name_;
};

// A file the store could not take leaves the stored folder as it was, as a write that failed
// on a full disk leaves no file.
void store(const std::vector<std::string>& files) {
  std::vector<const char*> names;
  for (const std::string& name : files) names.push_back(name.c_str());
  if (web_store_files(names.data(), static_cast<int>(names.size())) == 0) runtime_error(stop_number::kWriteError);
}

}  // namespace

WebFolder::WebFolder(std::vector<std::string> together) : together_(std::move(together)) {}

std::unique_ptr<ByteSource> WebFolder::open_for_reading(const std::string& name) {
  if (!folder_name(name)) return nullptr;
  web_fetch_file(name.c_str());
  return files_.open_for_reading(name);
}

std::unique_ptr<ByteSink> WebFolder::create(const std::string& name) {
  check_output_name(name);
  return std::make_unique<StoredSink>(*this, files_.create(name), name);
}

std::unique_ptr<ByteSink> WebFolder::create_whole(const std::string& name) {
  check_output_name(name);
  return std::make_unique<StoredSink>(*this, files_.create_whole(name), name);
}

void WebFolder::closed(const std::string& name) {
  const auto has = [&name](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (!has(together_)) return store({name});
  if (!has(held_)) held_.push_back(name);
  if (held_.size() < together_.size()) return;
  const std::vector<std::string> group = std::move(held_);
  held_.clear();
  store(group);
}

}  // namespace platform
