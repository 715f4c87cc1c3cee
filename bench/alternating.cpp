/*
 * Times works in short batches taken by turns and reports the medians to the benchmark library as
 * manual times. One measurement adds a result to the queue of every benchmark in its group, and
 * each repetition takes one from its own queue. The callbacks share the queues, so whichever finds
 * its own empty measures for all.
 */
#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <utility>

#include "bench/ratio_figures.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The clock is read after each call, and that reading counts in the time. A 3 ms work is called
// four times and about 12 ms is divided by 4; a work longer than 10 ms is called once.
double batch_seconds_per_call(const Work& work) {
  const Clock::time_point start = Clock::now();
  long calls = 0;
  Seconds batch{};
  do {
    work();
    ++calls;
    batch = Clock::now() - start;
  } while (batch < std::chrono::milliseconds(10));
  return batch.count() / static_cast<double>(calls);
}

}  // namespace

std::vector<double> alternately(const std::vector<Work>& works) {
  std::vector<std::vector<double>> samples(works.size());
  // Works of a second or so still get two batches each; the repetitions of the
  // measurement give the median over more.
  constexpr std::size_t kLeastRounds = 2;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
  // The first work's sample count stands for the finished rounds, as a round gives each work one
  // batch. Two works of 0.6 s pass the deadline in round one, yet a second round follows.
  while (Clock::now() < end || samples.front().size() < kLeastRounds) {
    for (std::size_t i = 0; i < works.size(); ++i) samples[i].push_back(batch_seconds_per_call(works[i]));
  }
  std::vector<double> medians;
  for (auto& s : samples) medians.push_back(median(std::move(s)));
  return medians;
}

void register_alternated(const std::vector<std::string>& names, std::vector<Work> works, std::vector<double> units,
                         std::function<void()> prepare) {
  // Measurement k of the works gives repetition k of every benchmark of the group, in
  // whatever order the repetitions run, so the ratios pair times taken together.
  struct Shared {
    std::vector<Work> works;
    std::function<void()> prepare;
    std::vector<std::deque<double>> pending;
  };
  // Missing units become 1.0, which leaves the time per call.
  units.resize(names.size(), 1.0);
  auto shared = std::make_shared<Shared>(Shared{std::move(works), std::move(prepare), {}});
  shared->pending.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    benchmark::RegisterBenchmark(names[i].c_str(),
                                 [shared, i, unit = units[i]](benchmark::State& state) {
                                   std::deque<double>& mine = shared->pending[i];
                                   // A benchmark that gets ahead of its partners measures again
                                   // and lengthens their queues; first in, first out keeps
                                   // repetition k paired.
                                   if (mine.empty()) {
                                     // Emptied as it is called, so later measurements skip it.
                                     if (shared->prepare) std::exchange(shared->prepare, {})();
                                     const std::vector<double> seconds = alternately(shared->works);
                                     for (std::size_t j = 0; j < seconds.size(); ++j) {
                                       shared->pending[j].push_back(seconds[j]);
                                     }
                                   }
                                   const double seconds = mine.front();
                                   mine.pop_front();
                                   for (auto _ : state) state.SetIterationTime(seconds / unit);
                                 })
        ->Iterations(1)
        ->UseManualTime();
  }
}

}  // namespace bench
