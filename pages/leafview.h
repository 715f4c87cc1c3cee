#pragma once
// The paged lister: a text file shown page by page with numbered lines; a line ending in a
// form feed ends a page.
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/machine.h"

namespace leafview {

class Leafview {
 public:
  explicit Leafview(platform::Machine& machine) : machine_(machine) {}
  int run();

 private:
  void new_page();

  platform::Machine& machine_;
  std::string FAJLNEV;  // as the file system gets it (UTF-8)
  platform::TextFile BE;
  std::int32_t LAPSOR = 0;
  std::int32_t LAPSZAM = 1;
  bool LAPVEGE = false;
};

int run(platform::Machine& machine);

}  // namespace leafview
