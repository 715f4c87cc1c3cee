#include "toolkit/stopwatch.h"

namespace toolkit {

std::uint32_t Stopwatch::reading() const {
  const platform::TimeOfDay t = clock_.time_of_day();
  const std::int32_t a = ((t.h * 60 + t.m) * 60 + t.s) * 100;
  const std::uint32_t b = NAGY0 + t.hs;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(a) + b);
}

void Stopwatch::MERESINDULJ() { KEZDOIDO = reading(); }

void Stopwatch::MERESALLJ() {
  VEGIDO = reading();
  IDOTARTAM = since_start(VEGIDO);
}

std::uint32_t Stopwatch::ELTELTSZMP() const { return since_start(reading()); }

}  // namespace toolkit
