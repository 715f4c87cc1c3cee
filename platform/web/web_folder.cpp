#include "platform/web/web_folder.h"

#include <emscripten.h>
#include <unistd.h>

#include "platform/console.h"

// Copies the in-memory files to IndexedDB and waits for it; 0 when the store refused them
// (its quota is full, say).
EM_JS(int, web_store_files, (),
      { return Asyncify.handleSleep(function(wakeUp) { self.edition.storeFiles(wakeUp); }); });

namespace platform {
namespace {

class StoredSink final : public ByteSink {
 public:
  StoredSink(std::unique_ptr<ByteSink> file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}
  void write(const std::uint8_t* bytes, std::size_t count) override { file_->write(bytes, count); }
  // A file the store could not take is removed, as a write that failed on a full disk.
  void close() override {
    file_->close();
    if (web_store_files() != 0) return;
    ::unlink(file_system_name(name_).c_str());
    web_store_files();
    runtime_error(stop_number::kWriteError);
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

}  // namespace platform
