/*
 * Takes a clock reading at start and stop, and derives the duration at the stop.
 */
#include "toolkit/stopwatch.h"

namespace toolkit {

void Stopwatch::MERESINDULJ() { KEZDOIDO = reading(); }

void Stopwatch::MERESALLJ() {
  VEGIDO = reading();
  IDOTARTAM = since_start(VEGIDO);
}

}  // namespace toolkit
