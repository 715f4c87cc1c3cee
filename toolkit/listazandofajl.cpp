#include "toolkit/listazandofajl.h"

#include "toolkit/file_names.h"
#include "toolkit/toolbox.h"

namespace toolkit {
namespace {

// A file that standard output writes to would grow while it is listed, without end.
bool opens(platform::Machine& machine, platform::TextFile& F, const std::string& name) {
  return !machine.folder.is_standard_output(name) && OLVASASRANYIT(machine.folder, F, name);
}

}  // namespace

void LISTAZANDOFAJL(platform::Machine& machine, platform::TextFile& F, std::string& FAJLNEV, std::string_view KERDES,
                    const std::string& alapnev) {
  if (machine.arguments.size() == 1) {
    FAJLNEV = machine.arguments.front();
    if (opens(machine, F, FAJLNEV)) return;
  }
  do {
    machine.console.write(KERDES);
    FAJLNEV = typed_file_name(machine.console);
    if (FAJLNEV.empty()) FAJLNEV = alapnev;
  } while (!opens(machine, F, FAJLNEV));
}

}  // namespace toolkit
