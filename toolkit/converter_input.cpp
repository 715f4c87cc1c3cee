/*
 * Repeats the question until an input opens that its own output would not overwrite; the output
 * check is skipped for a name that did not open.
 */
#include "toolkit/converter_input.h"

#include "toolkit/file_names.h"
#include "toolkit/toolbox.h"

namespace toolkit {

void ask_for_converter_input(platform::Machine& machine, platform::TextFile& BE, std::string& FAJLNEV,
                             std::string_view KERDES, std::string_view ending) {
  do {
    machine.console.write(KERDES);
    FAJLNEV = typed_file_name(machine.console);
    if (FAJLNEV.empty()) FAJLNEV = "Proba";
  } while (!OLVASASRANYIT(machine.folder, BE, FAJLNEV) ||
           machine.folder.writes_over_input(output_name(FAJLNEV, ending), FAJLNEV));
}

}  // namespace toolkit
