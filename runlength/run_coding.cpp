#include "runlength/run_coding.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string_view>

#include "toolkit/toolbox.h"

namespace runlength {

namespace {

// True when FUTAMIR would write x as a literal of its own, given the three bytes behind it:
// x is no marker, not the last input byte, and starts no run long enough to be coded.
bool stands_alone(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t w) {
  return x != JEL && y != platform::kEndOfFileByte && !(x == y && y == z && z == w);
}

// Sixteen bytes at a time: text has few runs, so most blocks of it are copied without a stop.
using Lanes = std::uint8_t __attribute__((vector_size(16)));
constexpr std::size_t kLanes = sizeof(Lanes);
static_assert(std::endian::native == std::endian::little, "lane 0 is the low byte of a half");

Lanes load(const std::uint8_t* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// The first lane a comparison set, or kLanes when it set none.
template <typename Mask>
std::size_t first_set(Mask mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  if (halves[0] != 0) return static_cast<std::size_t>(std::countr_zero(halves[0])) / 8;
  if (halves[1] != 0) return 8 + static_cast<std::size_t>(std::countr_zero(halves[1])) / 8;
  return kLanes;
}

// The first position k of b whose byte does not stand alone, or the last one with three bytes
// behind it.
std::size_t first_not_alone(std::span<const std::uint8_t> b) {
  const std::size_t last = b.size() - 3;
  const std::uint8_t* p = b.data();
  std::size_t k = 0;
  for (; k + kLanes <= last; k += kLanes) {
    const Lanes x = load(p + k), y = load(p + k + 1), z = load(p + k + 2), w = load(p + k + 3);
    const std::size_t lane = first_set((x == JEL) | (y == platform::kEndOfFileByte) | ((x == y) & (y == z) & (z == w)));
    if (lane < kLanes) return k + lane;
  }
  for (; k < last; ++k) {
    if (!stands_alone(p[k], p[k + 1], p[k + 2], p[k + 3])) return k;
  }
  return last;
}

// How many of the first `limit` bytes of p are `byte`.
std::size_t equal_prefix(const std::uint8_t* p, std::size_t limit, std::uint8_t byte) {
  std::size_t n = 0;
  for (; n + kLanes <= limit; n += kLanes) {
    const std::size_t lane = first_set(load(p + n) != byte);
    if (lane < kLanes) return n + lane;
  }
  while (n < limit && p[n] == byte) ++n;
  return n;
}

}  // namespace

// The bytes that FUTAMIR writes as literals of their own, from AKT on, a block at a time.
// Where it stops early (three bytes before the end of the block) the run routines go on: a
// short run split in two is still written as the same literals.
void Coder::copy_literals(std::span<const std::uint8_t> b) {
  const std::size_t k = first_not_alone(b);
  toolkit::KARAKTERIR(KI_, AKT);
  KI_.write({reinterpret_cast<const char*>(b.data()), k});
  AKT = b[k];
  BE_.skip(k + 1);
}

// The run that AKT begins, as FUTAMOLVAS reads it, found in the block: false when the block
// does not show where it ends, or when it ends the input.
bool Coder::code_run(std::span<const std::uint8_t> b) {
  const std::size_t n = equal_prefix(b.data(), std::min<std::size_t>(b.size(), kLongestRun - 1), AKT);
  // b[n] stops the run: a different byte, or the 256th equal one.
  if (n == b.size() || b[n] == platform::kEndOfFileByte) return false;
  FUTAMKAR = AKT;
  FUTAMHOSSZ = static_cast<std::int32_t>(n + 1);
  FUTAMIR();
  AKT = b[n];
  BE_.skip(n + 1);
  return true;
}

// AKT begins a run as FUTAMOLVAS would read it, or lies inside a run of fewer than four (all
// literals), so a byte that does not stand alone always begins a run.
void Coder::code_buffered() {
  for (;;) {
    const std::span<const std::uint8_t> b = BE_.ahead();
    if (b.size() < 3) return;
    if (stands_alone(AKT, b[0], b[1], b[2])) {
      copy_literals(b);
    } else if (b[0] == platform::kEndOfFileByte || !code_run(b)) {
      return;
    }
  }
}

void Coder::FUTAMOLVAS() {
  FUTAMKAR = AKT;
  FUTAMHOSSZ = 1;
  AKT = toolkit::KARAKTEROLVAS(BE_);
  while (!toolkit::FAJLVEGE(BE_) && AKT == FUTAMKAR && FUTAMHOSSZ < kLongestRun) {
    ++FUTAMHOSSZ;
    AKT = toolkit::KARAKTEROLVAS(BE_);
  }
}

void Coder::FUTAMIR() {
  if (FUTAMHOSSZ < kShortestCodedRun && FUTAMKAR != JEL) {
    for (std::int32_t i = 0; i < FUTAMHOSSZ; ++i) toolkit::KARAKTERIR(KI_, FUTAMKAR);
  } else {
    toolkit::KARAKTERIR(KI_, JEL);
    toolkit::KARAKTERIR(KI_, static_cast<std::uint8_t>(FUTAMHOSSZ));
    toolkit::KARAKTERIR(KI_, FUTAMKAR);
  }
}

void Coder::run() {
  AKT = toolkit::KARAKTEROLVAS(BE_);  // before any end test: a first byte 26 is coded too
  toolkit::KARAKTERIR(KI_, JEL);
  code_buffered();
  while (!toolkit::FAJLVEGE(BE_)) {
    FUTAMOLVAS();
    FUTAMIR();
    code_buffered();
  }
  // The last byte is written by itself, even when it belongs to a run.
  FUTAMKAR = AKT;
  FUTAMHOSSZ = 1;
  FUTAMIR();
}

}  // namespace runlength
