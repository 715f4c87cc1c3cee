#pragma once
// The folder of the browser edition: the worker's current directory, a file system kept in
// the browser's IndexedDB. Every file written is stored there when it is closed, so a reload
// or a stop of the program right after never loses it.
#include "platform/files.h"

namespace platform {

class WebFolder final : public Folder {
 public:
  std::unique_ptr<ByteSource> open_for_reading(const std::string& name) override;
  std::unique_ptr<ByteSink> create(const std::string& name) override;

 private:
  SystemFolder files_;
};

}  // namespace platform
