#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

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

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace

std::vector<double> alternately(const std::vector<Work>& works) {
  std::vector<std::vector<double>> samples(works.size());
  // Works of a second or so still get enough batches for a median.
  constexpr std::size_t kLeastRounds = 5;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
  while (Clock::now() < end || samples.front().size() < kLeastRounds) {
    for (std::size_t i = 0; i < works.size(); ++i) samples[i].push_back(batch_seconds_per_call(works[i]));
  }
  std::vector<double> medians;
  for (auto& s : samples) medians.push_back(median(std::move(s)));
  return medians;
}

void register_alternated(const std::vector<std::string>& names, std::vector<Work> works,
                         std::vector<double> units, std::function<void()> prepare) {
  struct Shared {
    std::vector<Work> works;
    std::function<void()> prepare;
    std::vector<double> seconds;
  };
  units.resize(names.size(), 1.0);
  auto shared = std::make_shared<Shared>(Shared{std::move(works), std::move(prepare), {}});
  for (std::size_t i = 0; i < names.size(); ++i) {
    benchmark::RegisterBenchmark(names[i].c_str(),
                                 [shared, i, unit = units[i]](benchmark::State& state) {
                                   if (shared->seconds.empty()) {
                                     if (shared->prepare) shared->prepare();
                                     shared->seconds = alternately(shared->works);
                                   }
                                   for (auto _ : state) state.SetIterationTime(shared->seconds[i] / unit);
                                 })
        ->Iterations(1)
        ->UseManualTime();
  }
}

}  // namespace bench
