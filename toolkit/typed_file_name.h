#pragma once
#include <string>

#include "platform/console.h"
#include "platform/cp852.h"

namespace toolkit {

// A file name typed at a prompt: the line comes in code page 852, the file system gets the
// UTF-8 of the same letters.
inline std::string typed_file_name(platform::Console& console) {
  return platform::cp852_to_utf8(console.read_text_line());
}

}  // namespace toolkit
