// Leafmake's conversion through its own file layer: linear in the input whatever the line
// lengths (one 64 MB line against 64 MB of 60-character lines), and on a 200 MB text in at
// most half the time of `fold -s -w 77`, which does the same reflow.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/alternating.h"
#include "bench/file_bench_support.h"
#include "bench/ratios.h"
#include "pages/conversion.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

bench::Scratch& scratch() {
  static bench::Scratch folder;
  return folder;
}

// Words of 1 to 10 letters with one space between them, and a line end where a line reaches
// its length: `line_length` draws each line's length (0 for a single line).
void write_text(const std::string& path, std::size_t bytes, std::size_t (*line_length)(std::mt19937&)) {
  std::mt19937 random(20261220);
  std::string text;
  text.reserve(bytes + 16);
  std::size_t line_end = line_length(random);
  std::size_t line_start = 0;
  while (text.size() < bytes) {
    const std::size_t word = 1 + random() % 10;
    for (std::size_t i = 0; i < word; ++i) text += static_cast<char>('a' + random() % 26);
    if (line_end > 0 && text.size() - line_start >= line_end) {
      text += "\r\n";
      line_start = text.size();
      line_end = line_length(random);
    } else {
      text += ' ';
    }
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size()) std::abort();
  std::fclose(file);
}

bench::Work convert(const std::string& input) {
  return [input] {
    platform::SystemFolder folder;
    platform::TextFile BE, KI;
    if (!BE.open_for_reading(folder, input)) std::abort();
    KI.create(folder, input + ".page");
    leafmake::convert_to_pages(BE, KI);
    BE.close();
    KI.close();
  };
}

bench::Work fold(const std::string& input) {
  return [input] { bench::run_into_file({"fold", "-s", "-w", "77", input}, input + ".fold"); };
}

std::size_t single_line(std::mt19937&) { return 0; }
std::size_t sixty(std::mt19937&) { return 60; }
// Paragraphs of up to 600 characters among short lines, so that both really reflow.
std::size_t paragraphs(std::mt19937& random) { return 1 + random() % 600; }

const bool registered = [] {
  const std::string one_line = scratch().path("one_line"), lines = scratch().path("lines");
  bench::register_alternated({"BM_Leafmake/64MB_one_line", "BM_Leafmake/64MB_60_character_lines"},
                             {convert(one_line), convert(lines)}, {}, [=] {
                               write_text(one_line, 64 * kMegabyte, single_line);
                               write_text(lines, 64 * kMegabyte, sixty);
                             });
  const std::string text = scratch().path("text");
  bench::register_alternated({"BM_Leafmake/200MB_text", "BM_fold_s_w77/200MB_text"}, {convert(text), fold(text)}, {},
                             [=] { write_text(text, 200 * kMegabyte, paragraphs); });
  return true;
}();

const bench::RegisterRatio linear("BM_Leafmake/64MB_one_line", "BM_Leafmake/64MB_60_character_lines", 0.0, 1.5);
const bench::RegisterRatio against_fold("BM_Leafmake/200MB_text", "BM_fold_s_w77/200MB_text", 0.0, 0.5);

}  // namespace
