#pragma once
// The folder of the browser edition: the worker's current directory, in memory. A file the
// program opens is fetched from the page's stored folder then, as it is at that moment, so a
// start never waits for files it does not read. Every file written goes back to the page when
// it is closed, which stores it as one change; a file never closed is never stored, so the
// stored folder only ever holds whole files. A name is a name in that one folder: it never
// holds a folder ('/') and is never longer than the file system's names.
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

class WebFolder final : public Folder {
 public:
  // together: files stored in one change once all of them are closed (a run's table files, so
  // that no stop pairs a new table with an old chart).
  explicit WebFolder(std::vector<std::string> together = {});
  std::unique_ptr<ByteSource> open_for_reading(const std::string& name) override;
  std::unique_ptr<ByteSink> create(const std::string& name) override;
  std::unique_ptr<ByteSink> create_whole(const std::string& name) override;

  // A closed file: stored now, or held until the rest of its group is closed too.
  void closed(const std::string& name);

 private:
  SystemFolder files_;
  std::vector<std::string> together_;
  std::vector<std::string> held_;
};

}  // namespace platform
