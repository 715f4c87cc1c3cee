#pragma once
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/machine.h"

namespace toolkit {

// Opens the lister's input: the one command-line parameter, else the typed name (the default
// for an empty line), asked until a file opens. FAJLNEV gets the name that opened, as the file
// system knows it (UTF-8); `KERDES` is the prompt in code page 852.
void LISTAZANDOFAJL(platform::Machine& machine, platform::TextFile& F, std::string& FAJLNEV, std::string_view KERDES,
                    const std::string& alapnev);

}  // namespace toolkit
