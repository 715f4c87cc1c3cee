// Runview lists any file to its end: every byte of it reaches the console where the listing
// rules put it, decoded or as a run token, each line end of the text (CR LF, LF or CR) opening
// a numbered line, with a key wait at each page end.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_console.h"
#include "platform/cp852.h"
#include "runlength/runview.h"

namespace {

using fuzzing::append;

// The listing as the console must receive it, from the file bytes alone: first what the file
// holds, a unit at a time, then where the listing puts each.
class ExpectedListing {
 public:
  ExpectedListing(const std::string& file, bool coded) : file_(file), coded_(coded) {}

  std::vector<int> bytes() {
    header();
    prefix();
    bool after_cr = false;
    for (const Unit& u : units()) {
      if (u.token) {
        if (after_cr) line_end(true);
        after_cr = false;
        append(out_, std::string{'"', static_cast<char>(u.byte), '"', 'x'} + std::to_string(u.count));
        ++line_;
        if (!line_end_byte(u.byte)) page_end(u.more);
        continue;
      }
      // CR LF, LF and CR each end a line; a CR is known by the unit after it.
      if (after_cr) {
        after_cr = false;
        if (u.byte == '\n') {
          line_end(u.more);
          continue;
        }
        line_end(true);
      }
      if (u.byte == '\r' && u.more) {
        after_cr = true;
      } else if (line_end_byte(u.byte)) {
        line_end(u.more);
      } else {
        out_.push_back(u.byte);
      }
    }
    if (after_cr) line_end(false);
    append(out_, "\r\n");
    return out_;
  }

 private:
  // A byte of the text, or in the coded mode a run's token; `more`: the file goes on after
  // the item it comes from, or the run after it.
  struct Unit {
    bool token;
    int byte;
    int count;
    bool more;
  };
  static bool line_end_byte(int byte) { return byte == '\r' || byte == '\n'; }

  std::vector<Unit> units() {
    std::vector<Unit> units;
    const int marker = next();
    while (!at_end()) {
      const int byte = next();
      if (byte != marker) {
        units.push_back({false, byte, 1, !at_end()});
        continue;
      }
      const int count = next();
      const int run_byte = next();
      const bool more = !at_end();
      if (coded_) {
        units.push_back({true, run_byte, count, more});
        // A token of a line-end byte ends a line after it, as that byte would.
        if (line_end_byte(run_byte)) units.push_back({false, run_byte, 1, more});
      } else {
        for (int i = 1; i <= count; ++i) units.push_back({false, run_byte, 1, i < count || more});
      }
    }
    return units;
  }
  void line_end(bool more) {
    out_.push_back('\r');
    ++line_;
    if (more) {
      out_.push_back('\n');
      prefix();
    }
    page_end(more);
  }
  void page_end(bool more) {
    if (line_ < 20) return;
    out_.push_back(test_doubles::TestBackend::kKeyRead);
    if (!more) return;
    ++page_;
    header();
    line_ = 1;
    prefix();
  }
  // Reading at the physical end gives 26.
  int next() { return read_ < file_.size() ? static_cast<unsigned char>(file_[read_++]) : 26; }
  bool at_end() const { return read_ >= file_.size() || file_[read_] == 26; }
  void header() {
    fuzzing::append_title(out_, "\"f.fhk\"" + platform::to_cp852("-listázás -- ") + std::to_string(page_));
  }
  void prefix() {
    char text[16];
    std::snprintf(text, sizeof text, "%3d|", line_);
    append(out_, text);
  }

  // Held by reference, so the string must outlive this object.
  const std::string& file_;
  bool coded_;
  std::size_t read_ = 0;
  int line_ = 1;
  int page_ = 1;
  std::vector<int> out_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool coded = (data[0] & 1) != 0;
  test_doubles::MemoryFolder folder;
  // Bit 0 chose the mode, the other seven give pieces of 1 to 128 bytes: a first byte of 5 means
  // run tokens and pieces of 3.
  folder.read_in_pieces(static_cast<std::size_t>(data[0] >> 1) + 1);
  const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
  folder.files["f.fhk"] = file;
  testing_support::ProgramRunner runner(fuzzing::lister_options(coded ? "k" : "N", folder, "f.fhk"));
  fuzzing::require(runner.run(runview::run) == 0, "the listing ends normally");
  const std::vector<int>& seen = runner.backend.seen;
  const auto mode_key = std::find(seen.begin(), seen.end(), test_doubles::TestBackend::kKeyRead);
  fuzzing::require(mode_key != seen.end(), "the mode is asked");
  const std::vector<int> listing(mode_key + 1, seen.end());
  fuzzing::require(listing == ExpectedListing(file, coded).bytes(), "every byte where the listing rules put it");
  return 0;
}
