/*
 * Sets up lister runs and conversions over a folder object instead of the disk, and supplies the
 * line splitting and byte-by-byte output building that go with them.
 */
#include "fuzz_console.h"

#include <algorithm>

namespace fuzzing {

// The options keep a pointer to folder, so it must outlive them.
testing_support::RunOptions lister_options(std::string_view typed, platform::Folder& folder, const std::string& name) {
  testing_support::RunOptions options;
  options.typed = typed;
  options.keyboard = test_doubles::TestBackend::Keyboard::piped;
  options.arguments = {name};
  options.folder = &folder;
  options.held_key = ' ';
  options.record_key_waits = false;  // a file of form feeds waits for a key at every byte
  return options;
}

// The first byte sets the piece size, 1 to 256 and so never zero, and the rest is the input; size
// must be at least 1.
Conversion convert(const std::uint8_t* data, std::size_t size,
                   void (*convert)(platform::TextFile& input, platform::TextFile& output)) {
  test_doubles::MemoryFolder folder;
  folder.read_in_pieces(data[0] + std::size_t{1});
  Conversion conversion;
  conversion.input.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  folder.files["in"] = conversion.input;
  platform::TextFile BE, KI;
  require(BE.open_for_reading(folder, "in"), "the input opens");
  KI.create(folder, "out");
  convert(BE, KI);
  KI.close();
  conversion.output = folder.files["out"];
  return conversion;
}

// Text stops at the first 0x1A byte. CR LF, a lone CR and a lone LF each end one line, so
// "a\r\n\nb" gives "a", "" and "b"; a final line end adds no empty line.
std::vector<std::string> text_file_lines(const std::string& file) {
  std::vector<std::string> lines;
  const std::string text = file.substr(0, file.find('\x1a'));
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end;
    if (at < text.size()) at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
  }
  return lines;
}

void append(std::vector<int>& out, std::string_view text) {
  // The cast keeps bytes above 127 from turning negative where char is signed.
  for (char c : text) out.push_back(static_cast<unsigned char>(c));
}

void append_title(std::vector<int>& out, std::string_view title) {
  // Centres the title on 80 columns: 20 characters get 30 blanks and end at column 50. From 79
  // characters on there is no padding, and the test keeps the unsigned subtraction from wrapping.
  const std::size_t field = title.size() / 2 + 40;
  if (title.size() < field) out.insert(out.end(), field - title.size(), ' ');
  append(out, title);
  append(out, "\r\n");
}

}  // namespace fuzzing
