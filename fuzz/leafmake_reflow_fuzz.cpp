// The reflow of any text ends, and gives every character of every input line back in order,
// on lines that follow the rule: whole words, shorter than 77 before their trailing
// separators (a longer word alone on its line), each as full as the next word allows, 20 to
// a page with a page-end line between pages and for every "#12" line; and through the
// smallest input buffer, which cuts long lines into pieces, byte for byte the same.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_console.h"
#include "pages/conversion.h"
#include "testing/memory_folder.h"

namespace {

constexpr std::size_t kLimit = 77;

bool is_separator(char c) { return c == '\n' || c == '\f' || c == '\r' || c == ' '; }

std::string_view first_word(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && !is_separator(s[n])) ++n;
  return s.substr(0, n);
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string> written_lines(const std::string& file) {
  fuzzing::require(file.empty() || file.ends_with("\r\n"), "every line ends in CR LF");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    lines.push_back(file.substr(at, end - at));
    fuzzing::require(lines.back().find_first_of("\r\n") == std::string::npos, "no line end inside a line");
    at = end + 2;
  }
  return lines;
}

void check_line(std::string_view line, std::string_view rest) {
  fuzzing::require(!line.empty(), "no empty output line");
  std::string_view body = line;
  while (!body.empty() && is_separator(body.back())) body.remove_suffix(1);
  if (body.size() >= kLimit) fuzzing::require(first_word(body) == body, "only a single word reaches 77");
  if (!rest.empty()) {
    fuzzing::require(!is_separator(rest.front()), "a line ends at a word's end");
    fuzzing::require(line.size() + first_word(rest).size() >= kLimit, "the next word did not fit");
  }
}

std::string converted_in_small_buffer(const std::string& input) {
  test_doubles::MemoryFolder folder;
  folder.files["in"] = input;
  platform::TextFile BE(256), KI;
  fuzzing::require(BE.open_for_reading(folder, "in"), "the input opens");
  KI.create(folder, "out");
  leafmake::convert_to_pages(BE, KI);
  KI.close();
  return folder.files["out"];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto [input, output] = fuzzing::convert(data, size, leafmake::convert_to_pages);
  fuzzing::require(converted_in_small_buffer(input) == output, "the same through a small buffer");
  const std::vector<std::string> out = written_lines(output);
  std::size_t next = 0;
  auto take = [&]() -> const std::string& {
    fuzzing::require(next < out.size(), "no output line missing");
    return out[next++];
  };
  int on_page = 0;
  for (const std::string& line : fuzzing::text_file_lines(input)) {
    if (trimmed(line) == "#12") {
      fuzzing::require(take() == "\f", "a page end for #12");
      on_page = 0;
      continue;
    }
    std::string_view rest = line;
    while (!rest.empty()) {
      if (on_page == 20) {
        fuzzing::require(take() == "\f", "a page end after 20 lines");
        on_page = 0;
      }
      const std::string& placed = take();
      fuzzing::require(rest.starts_with(placed), "the characters in order");
      rest.remove_prefix(placed.size());
      check_line(placed, rest);
      ++on_page;
    }
  }
  fuzzing::require(next == out.size(), "nothing more than the input");
  return 0;
}
