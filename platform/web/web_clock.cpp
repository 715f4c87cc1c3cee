#include "platform/web/web_clock.h"

#include <cmath>
#include <emscripten.h>

// The local time in milliseconds since the epoch, in the browser's time zone.
EM_JS(double, web_local_time_ms, (), { return Date.now() - new Date().getTimezoneOffset() * 60000; });

namespace platform {
namespace {

constexpr double kMsPerDay = 86400000.0;

}  // namespace

WebClock::WebClock() {
  const double local = web_local_time_ms();
  // Kept within one day and non-negative, so every reading's sum is positive.
  local_minus_monotonic_ms_ = std::fmod(std::fmod(local - emscripten_get_now(), kMsPerDay) + kMsPerDay, kMsPerDay);
}

std::uint32_t WebClock::hundredths_of_day() {
  const double since = emscripten_get_now() + local_minus_monotonic_ms_;
  return static_cast<std::uint32_t>(std::fmod(std::floor(since / 10.0), Clock::kHundredthsPerDay));
}

std::uint32_t WebClock::tick_ms() { return static_cast<std::uint32_t>(std::fmod(emscripten_get_now(), 4294967296.0)); }

}  // namespace platform
