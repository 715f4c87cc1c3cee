#include "toolkit/listazandofajl.h"

#include "toolkit/file_names.h"
#include "toolkit/toolbox.h"

namespace toolkit {

void LISTAZANDOFAJL(platform::Machine& machine, platform::TextFile& F, std::string& FAJLNEV, std::string_view KERDES,
                    const std::string& alapnev) {
  if (machine.arguments.size() == 1) {
    FAJLNEV = machine.arguments.front();
    if (OLVASASRANYIT(machine.folder, F, FAJLNEV)) return;
  }
  do {
    machine.console.write(KERDES);
    FAJLNEV = typed_file_name(machine.console);
    if (FAJLNEV.empty()) FAJLNEV = alapnev;
  } while (!OLVASASRANYIT(machine.folder, F, FAJLNEV));
}

}  // namespace toolkit
