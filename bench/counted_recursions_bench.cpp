// Rectrace's counted recursions: unattached, the call record costs one test a call, so they
// run as a timing program's counted recursion does; attached (--tree), what recording adds.
#include <cstdint>

#include "bench/alternating.h"
#include "bench/keep.h"
#include "bench/ratios.h"
#include "recursion/call_record.h"
#include "recursion/counted_recursions.h"
#include "recursion/hanoi.h"
#include "timing/fibonacci.h"

namespace {

auto fibo(bool recorded) {
  return [recorded] {
    rectrace::CallRecord record;
    rectrace::Calls calls;
    if (recorded) {
      calls.record = &record;
      record.begin(rectrace::Recursion::fibo);
    }
    std::uint16_t n = 25;
    bench::keep(n);
    bench::keep(rectrace::FIBO(calls, n));
    bench::keep(calls);
  };
}

auto fibrek() {
  return [] {
    std::int32_t calls = 0;
    std::uint16_t n = 25;
    bench::keep(n);
    bench::keep(fibbench::FIBREK(calls, n));
  };
}

auto hanoi(bool recorded) {
  return [recorded] {
    rectrace::CallRecord record;
    rectrace::Calls calls;
    if (recorded) {
      calls.record = &record;
      record.begin(rectrace::Recursion::hanoi);
    }
    std::uint8_t n = 20;
    bench::keep(n);
    rectrace::HANOI(calls, nullptr, n, 0, 1, 2);
    bench::keep(calls);
  };
}

const bool registered = [] {
  bench::register_alternated({"BM_FIBO/25", "BM_FIBO/25/recorded", "BM_FIBREK_beside_FIBO/25"},
                             {fibo(false), fibo(true), fibrek()});
  bench::register_alternated({"BM_HANOI/20", "BM_HANOI/20/recorded"}, {hanoi(false), hanoi(true)});
  return true;
}();

// FIBO also counts its depth and its greatest depth, which FIBREK does not, and tests for a
// record: twice FIBREK's time here, 2.5 times before there was a record to test for. A record
// that cost more than its test unattached would pass 3.
const bench::RegisterRatio unrecorded("BM_FIBO/25", "BM_FIBREK_beside_FIBO/25", 1.0, 3.0);

}  // namespace
