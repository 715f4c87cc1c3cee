#include "toolkit/listazandofajl.h"

#include "platform/cp852.h"
#include "toolkit/toolbox.h"

namespace toolkit {

void LISTAZANDOFAJL(platform::Machine& machine, platform::TextFile& F, std::string& FAJLNEV,
                    std::string_view KERDES, const std::string& alapnev) {
  if (machine.arguments.size() == 1) {
    FAJLNEV = machine.arguments.front();
    if (OLVASASRANYIT(machine.folder, F, FAJLNEV)) return;
  }
  do {
    machine.console.write(KERDES);
    // Typed in code page 852; the file system gets the UTF-8 of the same letters.
    FAJLNEV = platform::cp852_to_utf8(machine.console.read_text_line());
    if (FAJLNEV.empty()) FAJLNEV = alapnev;
  } while (!OLVASASRANYIT(machine.folder, F, FAJLNEV));
}

}  // namespace toolkit
