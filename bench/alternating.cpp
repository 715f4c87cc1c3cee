#include "bench/alternating.h"

#include <algorithm>
#include <chrono>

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

}  // namespace bench
