/*
 * Checks the results of several recursions together with the counters they keep in a Calls object:
 * the number of calls, the greatest depth and the current depth, which must be back at 0. The
 * first test works from a table of edge cases, the second goes through every binomial pair up to n
 * = 20 and compares with Pascal's triangle. Each evaluation gets its own Calls, so no count
 * carries over from another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recursion/counted_recursions.h"
#include "recursion/hanoi.h"

namespace {

using rectrace::Calls;

// Both calls and depth include the outermost activation: FAKT(4) runs for 4, 3, 2, 1 and 0, which
// makes 5 calls and a depth of 5.
struct Case {
  std::string what;
  std::function<std::uint64_t(Calls&)> evaluate;
  std::uint64_t result;
  std::uint32_t calls;
  std::uint16_t depth;
};

// Without a console the moves are only counted, not shown. The 0 is there to fit the table's
// signature, so the HANOI rows check nothing but the counters.
std::uint64_t hanoi(Calls& calls, std::uint8_t n) {
  rectrace::HANOI(calls, nullptr, n, 0, 1, 2);
  return 0;
}

TEST(CountedRecursions, ResultCallCountAndDepthAtTheEdges) {
  using namespace rectrace;
  // FIBO(4) takes 1 call plus 5 for FIBO(3) and 3 for FIBO(2), 9 in all, and is 4 deep along 4, 3,
  // 2, 1. HANOI goes down to 0 discs, so n discs take 2^(n+1) - 1 calls at a depth of n + 1: 255
  // and 8 for n = 7.
  const std::vector<Case> cases = {
      {"FAKT(0)", [](Calls& c) { return FAKT(c, 0); }, 1, 1, 1},
      {"FAKT(4)", [](Calls& c) { return FAKT(c, 4); }, 24, 5, 5},
      {"FAKT(20)", [](Calls& c) { return FAKT(c, 20); }, 2432902008176640000ULL, 21, 21},
      {"FIBO(0)", [](Calls& c) { return FIBO(c, 0); }, 0, 1, 1},
      {"FIBO(1)", [](Calls& c) { return FIBO(c, 1); }, 1, 1, 1},
      {"FIBO(4)", [](Calls& c) { return FIBO(c, 4); }, 3, 9, 4},
      {"FIBO(20)", [](Calls& c) { return FIBO(c, 20); }, 6765, 21891, 20},
      {"BINOMP(0,0)", [](Calls& c) { return BINOMP(c, 0, 0); }, 1, 1, 1},
      {"BINOMP(20,0)", [](Calls& c) { return BINOMP(c, 20, 0); }, 1, 1, 1},
      {"BINOMP(20,20)", [](Calls& c) { return BINOMP(c, 20, 20); }, 1, 1, 1},
      {"BINOMP(4,2)", [](Calls& c) { return BINOMP(c, 4, 2); }, 6, 11, 4},
      {"BINOMP(18,9)", [](Calls& c) { return BINOMP(c, 18, 9); }, 48620, 97239, 18},
      {"BINOMP(20,10)", [](Calls& c) { return BINOMP(c, 20, 10); }, 184756, 369511, 20},
      {"BINOMS(0,0)", [](Calls& c) { return BINOMS(c, 0, 0); }, 1, 1, 1},
      {"BINOMS(20,0)", [](Calls& c) { return BINOMS(c, 20, 0); }, 1, 1, 1},
      {"BINOMS(20,20)", [](Calls& c) { return BINOMS(c, 20, 20); }, 1, 21, 21},
      {"BINOMS(20,10)", [](Calls& c) { return BINOMS(c, 20, 10); }, 184756, 11, 11},
      {"HANOI(0)", [](Calls& c) { return hanoi(c, 0); }, 0, 1, 1},
      {"HANOI(1)", [](Calls& c) { return hanoi(c, 1); }, 0, 3, 2},
      {"HANOI(7)", [](Calls& c) { return hanoi(c, 7); }, 0, 255, 8},
      {"HANOI(16)", [](Calls& c) { return hanoi(c, 16); }, 0, 131071, 17},
      {"HANOI(20)", [](Calls& c) { return hanoi(c, 20); }, 0, 2097151, 21},
  };
  for (const Case& c : cases) {
    Calls calls;
    EXPECT_EQ(c.evaluate(calls), c.result) << c.what;
    EXPECT_EQ(calls.HIVASSZAM, c.calls) << c.what;
    EXPECT_EQ(calls.MAXMELYSEG, c.depth) << c.what;
    EXPECT_EQ(calls.MELYSEG, 0) << c.what << ": every activation leaves";
  }
}

// Exact results and counts for every argument pair the dialogue can pass.
TEST(CountedRecursions, BothBinomialFormsAreExactOverTheWholeInputRange) {
  std::vector<std::vector<std::uint64_t>> pascal(21);
  for (std::uint16_t n = 0; n <= 20; ++n) {
    // The ones already are the right values at both ends of the row, so the next loop fills only
    // the inside from the row above. For n = 0 and 1 it does not run, and no row before the first
    // is read.
    pascal[n].assign(n + 1, 1);
    for (std::uint16_t k = 1; k < n; ++k) pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
    for (std::uint16_t k = 0; k <= n; ++k) {
      const std::string what = "C(" + std::to_string(n) + "," + std::to_string(k) + ")";
      Calls sum;
      EXPECT_EQ(rectrace::BINOMP(sum, n, k), pascal[n][k]) << what;
      // Each activation that ends the recursion adds 1 to the sum, so there are C(n,k) of them,
      // and a tree that branches in two has one inner node fewer. C(4,2) = 6 gives 6 + 5 = 11
      // calls.
      EXPECT_EQ(sum.HIVASSZAM, 2 * pascal[n][k] - 1) << what;
      // At k = 0 or k = n the first call answers at once. Otherwise the longest path goes from n
      // down to 1, which is n deep.
      EXPECT_EQ(sum.MAXMELYSEG, k == 0 || k == n ? 1 : n) << what;
      Calls product;
      EXPECT_EQ(rectrace::BINOMS(product, n, k), pascal[n][k]) << what;
      // The product form makes a single call at each step while k falls to 0, so the count depends
      // on k alone: 11 for C(20,10), where the sum needs 369511.
      EXPECT_EQ(product.HIVASSZAM, k + 1u) << what;
    }
  }
}

}  // namespace
