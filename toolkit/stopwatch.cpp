#include "toolkit/stopwatch.h"

namespace toolkit {

std::uint32_t Stopwatch::reading() const { return NAGY0 + clock_.hundredths_of_day(); }

void Stopwatch::MERESINDULJ() { KEZDOIDO = reading(); }

void Stopwatch::MERESALLJ() {
  VEGIDO = reading();
  IDOTARTAM = since_start(VEGIDO);
}

std::uint32_t Stopwatch::ELTELTSZMP() const { return since_start(reading()); }

}  // namespace toolkit
