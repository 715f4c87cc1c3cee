#include "runlength/run_coding.h"

#include <cstring>
#include <span>
#include <string_view>

#include "toolkit/toolbox.h"

namespace runlength {

using namespace toolkit;

namespace {

// True when FUTAMIR would write x as a literal of its own, given the three bytes behind it:
// x is no marker, not the last input byte, and starts no run long enough to be coded.
bool stands_alone(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t w) {
  return x != kJel && y != platform::kEndOfFileByte && !(x == y && y == z && z == w);
}

using Lanes = std::uint8_t __attribute__((vector_size(16)));

Lanes load(const std::uint8_t* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// The first position k of b whose byte does not stand alone, or the last one with three bytes
// behind it. Sixteen positions are tested at once: text has few runs, so most blocks pass.
std::size_t first_not_alone(std::span<const std::uint8_t> b) {
  const std::size_t last = b.size() - 3;
  const std::uint8_t* p = b.data();
  std::size_t k = 0;
  for (; k + sizeof(Lanes) <= last; k += sizeof(Lanes)) {
    const Lanes x = load(p + k), y = load(p + k + 1), z = load(p + k + 2), w = load(p + k + 3);
    const auto stop = (x == kJel) | (y == platform::kEndOfFileByte) | ((x == y) & (y == z) & (z == w));
    std::uint64_t halves[2];
    std::memcpy(halves, &stop, sizeof halves);
    if ((halves[0] | halves[1]) != 0) break;
  }
  for (; k < last; ++k) {
    if (!stands_alone(p[k], p[k + 1], p[k + 2], p[k + 3])) return k;
  }
  return last;
}

}  // namespace

// The same bytes as FUTAMOLVAS and FUTAMIR write for runs of one, a block at a time. Where it
// stops early (at the end of a block) the run routines go on: a short run split in two is still
// written as the same literals.
void Coder::copy_literals() {
  const std::span<const std::uint8_t> b = BE_.ahead();
  if (b.size() < 3 || !stands_alone(AKT, b[0], b[1], b[2])) return;
  const std::size_t k = first_not_alone(b);
  KARAKTERIR(KI_, AKT);
  KI_.write({reinterpret_cast<const char*>(b.data()), k});
  AKT = b[k];
  BE_.skip(k + 1);
}

void Coder::FUTAMOLVAS() {
  FUTAMKAR = AKT;
  FUTAMHOSSZ = 1;
  AKT = KARAKTEROLVAS(BE_);
  while (!FAJLVEGE(BE_) && AKT == FUTAMKAR && FUTAMHOSSZ < kLongestRun) {
    ++FUTAMHOSSZ;
    AKT = KARAKTEROLVAS(BE_);
  }
}

void Coder::FUTAMIR() {
  if (FUTAMHOSSZ < kShortestCodedRun && FUTAMKAR != kJel) {
    for (std::int32_t i = 0; i < FUTAMHOSSZ; ++i) KARAKTERIR(KI_, FUTAMKAR);
  } else {
    KARAKTERIR(KI_, kJel);
    KARAKTERIR(KI_, static_cast<std::uint8_t>(FUTAMHOSSZ));
    KARAKTERIR(KI_, FUTAMKAR);
  }
}

void Coder::run() {
  AKT = KARAKTEROLVAS(BE_);  // before any end test: a first byte 26 is coded too
  KARAKTERIR(KI_, kJel);
  copy_literals();
  while (!FAJLVEGE(BE_)) {
    FUTAMOLVAS();
    FUTAMIR();
    copy_literals();
  }
  // The last byte is written by itself, even when it belongs to a run.
  FUTAMKAR = AKT;
  FUTAMHOSSZ = 1;
  FUTAMIR();
}

}  // namespace runlength
