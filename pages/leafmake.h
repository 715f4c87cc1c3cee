#pragma once
// The converter: a text file reflowed into a paged text file (the input's name with ".page"
// appended), then the paged lister started on it.
#include <string>

#include "platform/files.h"
#include "platform/machine.h"

namespace leafmake {

class Leafmake {
 public:
  explicit Leafmake(platform::Machine& machine) : machine_(machine) {}
  int run();

 private:
  platform::Machine& machine_;
  std::string FAJLNEV;  // as the file system gets it (UTF-8)
  platform::TextFile BE;
  platform::TextFile KI;
};

int run(platform::Machine& machine);

}  // namespace leafmake
