// Runpack's coding through its own file layer against `cat in > out` on a 256 MB text: the
// coder copies what is not a run a block at a time, so it costs little more than the copy.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench/alternating.h"
#include "bench/file_bench_support.h"
#include "bench/ratios.h"
#include "platform/files.h"
#include "runlength/run_coding.h"

namespace {

constexpr std::size_t kBytes = std::size_t{256} << 20;

bench::Scratch& scratch() {
  static bench::Scratch folder;
  return folder;
}

// The sample text over and over: Hungarian lines with a few runs (rulers, rows of blanks).
void write_text(const std::string& path) {
  const std::string source = __FILE__;
  std::ifstream sample(source.substr(0, source.rfind("/bench/")) + "/samples/Proba", std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(sample), {}};
  if (page.empty()) std::abort();
  std::ofstream out(path, std::ios::binary);
  for (std::size_t written = 0; written < kBytes; written += page.size()) out << page;
  if (!out.flush()) std::abort();
}

bench::Work code(const std::string& input) {
  return [input] {
    platform::SystemFolder folder;
    platform::TextFile BE, KI;
    if (!BE.open_for_reading(folder, input)) std::abort();
    KI.create(folder, input + ".fhk");
    runlength::Coder(BE, KI).run();
    BE.close();
    KI.close();
  };
}

bench::Work cat(const std::string& input) {
  return [input] { bench::run_into_file({"cat", input}, input + ".cat"); };
}

const bool registered = [] {
  const std::string text = scratch().path("text");
  bench::register_alternated({"BM_Runpack_coding/256MB_text", "BM_cat_copy/256MB_text"}, {code(text), cat(text)}, {},
                             [=] { write_text(text); });
  return true;
}();

const bench::RegisterRatio against_cat("BM_Runpack_coding/256MB_text", "BM_cat_copy/256MB_text", 0.0, 2.0);

}  // namespace
