#pragma once
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/machine.h"

namespace toolkit {

// The converters' input: the typed name, Proba for an empty line, asked until a file opens
// whose output (the name with `ending` appended) is neither the input, by whatever name, nor
// the file standard input reads. `KERDES` is the
// prompt in code page 852; FAJLNEV gets the name as the file system knows it.
void ask_for_converter_input(platform::Machine& machine, platform::TextFile& BE, std::string& FAJLNEV,
                             std::string_view KERDES, std::string_view ending);

}  // namespace toolkit
