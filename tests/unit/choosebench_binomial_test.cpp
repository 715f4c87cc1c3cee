#include <gtest/gtest.h>

#include <cstdint>

#include "timing/binomial.h"

namespace {

using choosebench::BINOMITE;
using choosebench::BINOMREK1;
using choosebench::BINOMREK2;
using choosebench::Calls;

// Every N the program accepts, every K of its table, against Pascal's triangle.
TEST(Binomial, FormsAgreeWithPascalsTriangleAndCountTheirCalls) {
  constexpr int kMaxN = 25;
  std::uint32_t pascal[kMaxN + 1][kMaxN + 1] = {};
  for (int n = 0; n <= kMaxN; ++n) {
    pascal[n][0] = pascal[n][n] = 1;
    for (int k = 1; k < n; ++k) pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
  }
  // The triangle is built by the recursions' own rule: known values hold it to the truth.
  ASSERT_EQ(pascal[10][3], 120U);
  ASSERT_EQ(pascal[20][10], 184756U);
  ASSERT_EQ(pascal[25][12], 5200300U);
  for (std::int16_t n = 0; n <= kMaxN; ++n) {
    for (std::int16_t k = 0; k <= n; ++k) {
      SCOPED_TRACE(testing::Message() << "C(" << n << ", " << k << ")");
      Calls calls;
      EXPECT_EQ(BINOMREK1(calls, n, k), pascal[n][k]);
      EXPECT_EQ(BINOMREK2(calls, n, k), pascal[n][k]);
      EXPECT_EQ(BINOMITE(n, k), pascal[n][k]);
      EXPECT_EQ(calls.HIVDB1, 2 * pascal[n][k] - 1);
      EXPECT_EQ(calls.HIVDB2, static_cast<std::uint32_t>(k + 1));
    }
  }
}

}  // namespace
