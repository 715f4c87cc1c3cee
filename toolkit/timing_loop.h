#pragma once
// The measuring scheme: repeat the work while the stopwatch shows less than a limit.
#include <cstdint>

#include "toolkit/stopwatch.h"

namespace toolkit {

// Starts the stopwatch, runs `run` while fewer than `limit` hundredths have passed (the
// clock is read before every run, and at least one run is made), stops the stopwatch and
// returns the number of runs made; the duration is then in IDOTARTAM.
template <class Run>
std::uint64_t time_runs(Stopwatch& stopwatch, std::uint32_t limit, Run&& run) {
  stopwatch.MERESINDULJ();
  std::uint64_t runs = 0;
  while (stopwatch.ELTELTSZMP() < limit || runs == 0) {
    run();
    ++runs;
  }
  stopwatch.MERESALLJ();
  return runs;
}

// Hundredths of a second per run.
inline double per_run(std::uint64_t duration, std::uint64_t runs) {
  return static_cast<double>(duration) / static_cast<double>(runs);
}

}  // namespace toolkit
