// Leafview lists any file to its end: every line, as the text-file rules cut it, reaches the
// console after its number, with a key wait after each line that ends in a form feed.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_console.h"
#include "pages/leafview.h"
#include "platform/cp852.h"

namespace {

using fuzzing::append;

std::vector<int> expected_listing(const std::string& file) {
  std::vector<int> out;
  int page = 1;
  auto header = [&] {
    fuzzing::append_title(out, "\"f.page\"" + platform::to_cp852("-listázás -- ") + std::to_string(page));
  };
  header();
  const std::vector<std::string> lines = fuzzing::text_file_lines(file);
  int number = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%3d|", ++number);
    append(out, prefix);
    append(out, lines[i]);
    append(out, "\r\n");
    if (!lines[i].empty() && lines[i].back() == '\f') {
      out.push_back(test_doubles::TestBackend::kKeyRead);
      if (i + 1 < lines.size()) {
        number = 0;
        ++page;
        header();
      }
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  test_doubles::MemoryFolder folder;
  folder.read_in_pieces(data[0] + std::size_t{1});
  const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
  folder.files["f.page"] = file;
  testing_support::ProgramRunner runner(fuzzing::lister_options("", folder, "f.page"));
  fuzzing::require(runner.run(leafview::run) == 0, "the listing ends normally");
  // The listing begins after the first title and its line end.
  std::vector<int> expected;
  fuzzing::append_title(expected, platform::to_cp852("Fájl-listázás"));
  const std::vector<int> listing = expected_listing(file);
  expected.insert(expected.end(), listing.begin(), listing.end());
  fuzzing::require(runner.backend.seen == expected, "every line where the listing rules put it");
  return 0;
}
