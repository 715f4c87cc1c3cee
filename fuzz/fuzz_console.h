#pragma once
// What the fuzz targets share: a lister's run on the test doubles, a converter's run on input
// read in small pieces, the properties' check, and the bytes a screen is expected to get.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"
#include "testing/test_backend.h"

namespace fuzzing {

// Ends the fuzzer with a message when a property does not hold.
inline void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

// A lister's run on the file `name` of the folder: `typed` piped, then a blank for ever.
testing_support::RunOptions lister_options(std::string_view typed, platform::Folder& folder, const std::string& name);

// A converter's run on a fuzz input: the first byte sets the size of the pieces the input is
// read in, the rest is the input file; `convert` reads it and writes the output.
struct Conversion {
  std::string input;
  std::string output;
};
Conversion convert(const std::uint8_t* data, std::size_t size,
                   void (*convert)(platform::TextFile& input, platform::TextFile& output));

// The lines of a text file up to its first byte 26; CR LF, LF and CR each end one.
std::vector<std::string> text_file_lines(const std::string& file);

// The bytes the console would write for text, as the model takes them.
void append(std::vector<int>& out, std::string_view text);
// The title line of the file programs' UJLAP.
void append_title(std::vector<int>& out, std::string_view title);

}  // namespace fuzzing
