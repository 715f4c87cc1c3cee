#pragma once
// The measuring scheme: repeat the work while the stopwatch shows less than a limit.
#include <cstdint>
#include <tuple>

#include "platform/optimiser_barrier.h"
#include "toolkit/stopwatch.h"

namespace toolkit {

// Starts the stopwatch, runs `run` while fewer than `limit` hundredths have passed (the
// clock is read before every run, and at least one run is made), stops the stopwatch and
// returns the number of runs made; the duration is then in IDOTARTAM. Out of line, so that
// the loop never becomes part of a program's dialogue, which the browser edition instruments
// for its key waits.
template <class Run>
[[gnu::noinline]] std::uint64_t time_runs(Stopwatch& stopwatch, std::uint32_t limit, Run&& run) {
  stopwatch.MERESINDULJ();
  std::uint64_t runs = 0;
  while (stopwatch.ELTELTSZMP() < limit || runs == 0) {
    run();
    ++runs;
  }
  stopwatch.MERESALLJ();
  return runs;
}

// Runs `measure` again until no stop of the program (Ctrl-Z, SIGSTOP) fell inside it, so that
// no time it leaves holds time the program did not run. Each attempt starts afresh: `measure`
// resets whatever it counts. The count is read before the first clock reading and after
// the last, so a stop between any two readings is seen.
template <class Measure>
void measure_unstopped(const Stopwatch& stopwatch, Measure&& measure) {
  for (;;) {
    const std::uint32_t before = stopwatch.continuations();
    measure();
    if (stopwatch.continuations() == before) return;
  }
}

// Hundredths of a second per run.
inline double per_run(std::uint64_t duration, std::uint64_t runs) {
  return static_cast<double>(duration) / static_cast<double>(runs);
}

struct FormTiming {
  std::uint64_t runs;
  double hundredths_per_run;
};

// Times one form of a measured routine: `result` := form(args...) once per run, as
// time_runs repeats it. Every run takes fresh copies of the arguments and hands over its
// result through barriers the optimiser cannot see through, so no run is hoisted out of
// the loop or dropped as unused. Scalars only; a form that reads an array takes a pointer
// to it as an argument.
template <class Result, class Form, class... Args>
FormTiming time_form(Stopwatch& stopwatch, std::uint32_t limit, Result& result, Form&& form, Args... args) {
  const std::uint64_t runs = time_runs(stopwatch, limit, [&] {
    std::tuple<Args...> inputs{args...};
    std::apply([](auto&... input) { (platform::do_not_optimize(input), ...); }, inputs);
    result = std::apply(form, inputs);
    platform::do_not_optimize(result);
  });
  return {runs, per_run(stopwatch.IDOTARTAM, runs)};
}

}  // namespace toolkit
