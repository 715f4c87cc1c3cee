// Runview lists any file to its end: every byte of it reaches the console where the listing
// rules put it, decoded or as a run token, with a key wait at each page end.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_console.h"
#include "platform/cp852.h"
#include "runlength/runview.h"

namespace {

using fuzzing::append;

// The listing as the console must receive it, from the file bytes alone.
class ExpectedListing {
 public:
  ExpectedListing(const std::string& file, bool coded) : file_(file), coded_(coded) {}

  // Plays the file through once, adding to out_ as read_ moves on, so an object can give its
  // listing a single time. The first byte is the run marker and is not listed. An empty file still
  // gives a title, the prefix "  1|" and the closing CR LF.
  std::vector<int> bytes() {
    header();
    const int marker = next();
    prefix();
    while (!at_end()) {
      int byte = next();
      if (byte == marker) {
        // Where the file ends inside a run, the missing bytes read as 26: decoded, a marker as the
        // last byte becomes 26 copies of byte 26. A count of 0 gives no copies, yet its byte still
        // reaches the CR test below.
        const int count = next();
        byte = next();
        if (coded_) {
          append(out_, std::string{'"', static_cast<char>(byte), '"', 'x'} + std::to_string(count));
          ++line_;
        } else {
          out_.insert(out_.end(), static_cast<std::size_t>(count), byte);
        }
      } else {
        out_.push_back(byte);
      }
      if (byte == '\r') {
        // The byte after a CR is taken whatever it is, also after a coded run of CRs, which ends
        // one line. A 26 here is consumed, so the listing goes on with what follows it.
        const int line_feed = next();
        ++line_;
        if (!at_end()) {
          out_.push_back(line_feed);
          prefix();
        }
      }
      // A run token of CR counts two lines, so 19 can jump to 21; a test for exactly 20 would miss
      // that page end.
      if (line_ >= 20) {
        out_.push_back(test_doubles::TestBackend::kKeyRead);
        if (!at_end()) {
          ++page_;
          header();
          line_ = 1;
          prefix();
        }
      }
    }
    append(out_, "\r\n");
    return out_;
  }

 private:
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
