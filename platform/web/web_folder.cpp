#include "platform/web/web_folder.h"

#include <emscripten.h>

#include "platform/console.h"

// The page keeps its file panel from changing a file while it is written.
EM_JS(void, web_writing, (const char* name, int open), { self.edition.writing(UTF8ToString(name), open); });
// Hands a closed file to the page and waits until it is stored; 0 when the store refused it
// (its quota is full, say).
EM_JS(int, web_store_file, (const char* name),
      { return Asyncify.handleSleep(function(wakeUp) { self.edition.storeFile(UTF8ToString(name), wakeUp); }); });

namespace platform {
namespace {

class StoredSink final : public ByteSink {
 public:
  StoredSink(std::unique_ptr<ByteSink> file, const std::string& name) : file_(std::move(file)), name_(name) {
    web_writing(name_.c_str(), 1);
  }
  ~StoredSink() override {
    if (file_ != nullptr) web_writing(name_.c_str(), 0);
  }
  void write(const std::uint8_t* bytes, std::size_t count) override { file_->write(bytes, count); }
  // A file the store could not take leaves the stored folder as it was, as a write that failed
  // on a full disk leaves no file.
  void close() override {
    const auto file = std::move(file_);
    file->close();
    web_writing(name_.c_str(), 0);
    if (web_store_file(name_.c_str()) == 0) runtime_error(stop_number::kWriteError);
  }

 private:
  std::unique_ptr<ByteSink> file_;
  std::string name_;
};

}  // namespace

std::unique_ptr<ByteSource> WebFolder::open_for_reading(const std::string& name) {
  return files_.open_for_reading(name);
}

std::unique_ptr<ByteSink> WebFolder::create(const std::string& name) {
  return std::make_unique<StoredSink>(files_.create(name), name);
}

std::unique_ptr<ByteSink> WebFolder::create_whole(const std::string& name) {
  return std::make_unique<StoredSink>(files_.create_whole(name), name);
}

}  // namespace platform
