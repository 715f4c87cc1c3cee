#pragma once
// When a clock that is costly to read must really be read, for readings taken over and over
// at a steady pace (a timing loop): every k-th reading, k kept so that the k readings take
// between a quarter and half a millisecond at the pace last measured. The readings between
// repeat the last real one, which then lags the time by less than a millisecond, as a coarse
// clock's reading does.
#include <algorithm>
#include <cstdint>

namespace platform {

class ReadingPace {
 public:
  static constexpr double kTargetMs = 0.5;
  static constexpr std::uint32_t kMostReadings = 1u << 24;

  // Whether this reading must read the real clock; the others repeat the last one.
  bool due() { return --left_ == 0; }

  // A real reading at `now_ms`, taken after `due`: the next k follows from the pace since the
  // previous one. k grows at most twofold a time, so a clock that stands still between its
  // coarse steps cannot make it leap.
  void read(double now_ms) {
    const double spent = now_ms - last_ms_;
    const double fit = spent > 0 ? kTargetMs * every_ / spent : kMostReadings;
    every_ = static_cast<std::uint32_t>(std::clamp(fit, 1.0, std::min(2.0 * every_, double{kMostReadings})));
    restart_from(now_ms, every_);
  }

  // A reading made outside the pace (a stopwatch's start): the pace is measured anew.
  void restart(double now_ms) { restart_from(now_ms, 1); }

  std::uint32_t every() const { return every_; }

 private:
  void restart_from(double now_ms, std::uint32_t every) {
    last_ms_ = now_ms;
    every_ = every;
    left_ = every;
  }

  double last_ms_ = 0;
  std::uint32_t every_ = 1;
  std::uint32_t left_ = 1;
};

}  // namespace platform
