#pragma once
// The run-length coder: asks for a file, codes it into the file of the same name with ".fhk"
// appended, then starts the lister Runview on the new file.
#include <string>

#include "platform/files.h"
#include "platform/machine.h"

namespace runpack {

class Runpack {
 public:
  explicit Runpack(platform::Machine& machine) : machine_(machine), con_(machine.console) {}
  int run();

 private:
  platform::Machine& machine_;
  platform::Console& con_;
  std::string FAJLNEV;  // as the file system gets it (UTF-8)
  platform::TextFile BE;
  platform::TextFile KI;
};

int run(platform::Machine& machine);

}  // namespace runpack
