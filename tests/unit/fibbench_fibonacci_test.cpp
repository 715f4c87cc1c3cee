#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "timing/fibonacci.h"

namespace {

// Binet's closed form, exact in doubles far beyond the programs' 31 values.
std::int32_t binet(int n) {
  const double phi = (1 + std::sqrt(5.0)) / 2;
  return static_cast<std::int32_t>(std::lround(std::pow(phi, n) / std::sqrt(5.0)));
}

TEST(Fibonacci, ClosedFormMeetsKnownValues) {
  EXPECT_EQ(binet(0), 0);
  EXPECT_EQ(binet(10), 55);
  EXPECT_EQ(binet(30), 832040);
}

// The recursion makes one call for itself and, above 1, those of its two arguments below:
// C(k) = 1 + C(k-1) + C(k-2), C(0) = C(1) = 1, which is 2 Fib(k+1) - 1.
TEST(Fibonacci, BothFormsAgreeAndTheRecursionCountsItsCalls) {
  for (std::uint16_t k = 0; k <= 30; ++k) {
    SCOPED_TRACE(testing::Message() << "K = " << k);
    std::int32_t HIVDB = 0;
    EXPECT_EQ(fibbench::FIBREK(HIVDB, k), binet(k));
    EXPECT_EQ(fibbench::FIBITE(k), binet(k));
    EXPECT_EQ(HIVDB, 2 * binet(k + 1) - 1);
  }
}

}  // namespace
