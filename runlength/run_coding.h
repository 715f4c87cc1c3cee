#pragma once
// The run-length coded file (".fhk"): a marker byte, then items with nothing between them: a
// literal byte other than the marker, or a coded run (the marker, a count N, a byte B) standing
// for N copies of B.
#include <cstdint>
#include <span>

#include "platform/files.h"

namespace runlength {

// The marker byte Runpack writes.
inline constexpr std::uint8_t JEL = 0;
// Shorter runs are written as literals, longer ones are split.
inline constexpr std::int32_t kShortestCodedRun = 4;
inline constexpr std::int32_t kLongestRun = 255;

// Codes the input from its first byte to its end (a byte 26 after the first one, or the physical
// end) into the output, marker first; both files stay open. Every 0 byte is written as a coded
// run, since a literal one would read as a marker.
class Coder {
 public:
  Coder(platform::TextFile& BE, platform::TextFile& KI) : BE_(BE), KI_(KI) {}
  void run();

 private:
  void FUTAMOLVAS();
  void FUTAMIR();
  // The same as the two above, a block at a time, as far as the buffered bytes show the
  // runs; the block ends are left to them.
  void code_buffered();
  void copy_literals(std::span<const std::uint8_t> b);
  bool code_run(std::span<const std::uint8_t> b);

  platform::TextFile& BE_;
  platform::TextFile& KI_;
  std::uint8_t AKT = 0;  // read, not yet placed in a run
  std::uint8_t FUTAMKAR = 0;
  std::int32_t FUTAMHOSSZ = 0;
};

}  // namespace runlength
