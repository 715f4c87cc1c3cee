#pragma once
// The folder of the browser edition: the worker's current directory, in memory, filled by the
// page with the stored folder's files when the program starts. Every file written goes back to
// the page when it is closed, which stores it as one change; a file never closed is never
// stored, so the stored folder only ever holds whole files.
#include "platform/files.h"

namespace platform {

class WebFolder final : public Folder {
 public:
  std::unique_ptr<ByteSource> open_for_reading(const std::string& name) override;
  std::unique_ptr<ByteSink> create(const std::string& name) override;
  std::unique_ptr<ByteSink> create_whole(const std::string& name) override;

 private:
  SystemFolder files_;
};

}  // namespace platform
