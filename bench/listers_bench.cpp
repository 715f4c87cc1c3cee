// The two listers with their output piped, the built programs as a user runs them: Runview
// decoding a 16 MB coded text costs at most twice what Leafview costs to show the same text,
// so writing to the pipe costs Runview no more per byte shown than it costs Leafview.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/alternating.h"
#include "bench/file_bench_support.h"
#include "bench/ratios.h"
#include "platform/files.h"
#include "runlength/run_coding.h"

namespace {

constexpr std::size_t kBytes = std::size_t{16} << 20;

bench::Scratch& scratch() {
  static bench::Scratch folder;
  return folder;
}

void write_file(const std::string& path, const std::string& contents) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(contents.data(), 1, contents.size(), file) != contents.size()) std::abort();
  std::fclose(file);
}

// Letters and blanks without a line end: one line of 16 MB, so that neither lister waits for
// a key, with a coded run now and then.
void write_text(const std::string& path) {
  std::mt19937 random(20261221);
  std::string text;
  text.reserve(kBytes);
  while (text.size() < kBytes) {
    const auto draw = random() % 64;
    text.append(draw == 0 ? 4 + random() % 60 : 1, draw < 32 ? static_cast<char>('a' + draw % 26) : ' ');
  }
  write_file(path, text);
}

void code(const std::string& input, const std::string& output) {
  platform::SystemFolder folder;
  platform::TextFile BE, KI;
  if (!BE.open_for_reading(folder, input)) std::abort();
  KI.create(folder, output);
  runlength::Coder(BE, KI).run();
  BE.close();
  KI.close();
}

bench::Work list(const std::string& lister, const std::string& file, const std::string& keys) {
  return [=] { bench::run_into_pipe({bench::built_program(lister), file}, keys); };
}

const bool registered = [] {
  const std::string text = scratch().path("text"), coded = scratch().path("text.fhk");
  const std::string decoded = scratch().path("decoded"), no_keys = scratch().path("no_keys");
  bench::register_alternated({"BM_Runview_listing_piped/16MB_coded_text", "BM_Leafview_listing_piped/16MB_text"},
                             {list("Runview", coded, decoded), list("Leafview", text, no_keys)}, {}, [=] {
                               write_text(text);
                               code(text, coded);
                               write_file(decoded, "N");  // the decoded listing
                               write_file(no_keys, "");
                             });
  return true;
}();

const bench::RegisterRatio against_leafview("BM_Runview_listing_piped/16MB_coded_text",
                                            "BM_Leafview_listing_piped/16MB_text", 0.0, 2.0);

}  // namespace
