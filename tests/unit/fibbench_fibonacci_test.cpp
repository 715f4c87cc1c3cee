/*
 * Compares FIBREK and FIBITE with a table built by addition, for K from 0 to 30.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "timing/fibonacci.h"

namespace {

TEST(Fibonacci, BothFormsAgreeAndTheRecursionCountsItsCalls) {
  // The table runs to 31 because the count for K = 30 needs fib[31].
  std::int32_t fib[32] = {0, 1};
  for (int n = 2; n < 32; ++n) fib[n] = fib[n - 1] + fib[n - 2];
  for (std::uint16_t k = 0; k <= 30; ++k) {
    SCOPED_TRACE(testing::Message() << "K = " << k);
    std::int32_t HIVDB = 0;
    EXPECT_EQ(fibbench::FIBREK(HIVDB, k), fib[k]);
    EXPECT_EQ(fibbench::FIBITE(k), fib[k]);
    // A call for K above 1 adds itself to the calls of K - 1 and K - 2: K = 5 takes 15 = 2 * 8 -
    // 1.
    EXPECT_EQ(HIVDB, 2 * fib[k + 1] - 1);
  }
}

}  // namespace
