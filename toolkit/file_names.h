#pragma once
// File names as the file programs handle them: held as the file system gets them (UTF-8), shown
// in code page 852.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/files.h"
#include "platform/language.h"
#include "toolkit/szov.h"

namespace toolkit {

// A file name typed at a prompt: the line comes in code page 852, the file system gets the
// UTF-8 of the same letters. A name is a whole path, so the line is as long as a path can be;
// a longer one, cut there, is too long for every file system and opens nothing.
inline std::string typed_file_name(platform::Console& console) {
  return platform::cp852_to_utf8(console.read_text_line(platform::kMaxPathLength + 1));
}

// The name as a title shows it, in double quotes.
inline std::string quoted_name(const std::string& name) { return '"' + platform::utf8_to_cp852(name) + '"'; }

// The title of a lister's page: the listed file's name and the page's number.
inline std::string page_title(const std::string& name, std::int32_t page) {
  return platform::tr_fill("%s-listázás -- %s", {quoted_name(name), SZOV_signed(page)});
}

// The output's name: the input's with `ending` appended, whole (one too long for the file
// system is refused when it is created).
inline std::string output_name(const std::string& input, std::string_view ending) {
  return input + std::string(ending);
}

}  // namespace toolkit
