/*
 * Checks the partition step and the three quicksort forms built on it, QSREK1, QSREK2 and QSITE.
 * Values are loaded into a Sorting, whose array R is used from index 1, then a form sorts a range
 * given by its inclusive ends, and the contents are compared with std::sort or with the input. The
 * forms must also partition the same ranges in the same order, which a recording variant of the
 * state shows. The call counters HIVDB1 and HIVDB2 are compared on fresh states, as they are kept
 * in the state itself.
 */
#include "timing/quicksort.h"

#include "timing/quicksort_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/random.h"

namespace {

using partbench::Sorting;
using Sort = void (*)(Sorting&, std::uint16_t, std::uint16_t);
using Partitions = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

// A sorting that records each range its form partitions, in order.
struct RecordedSorting : Sorting {
  Partitions partitions;
};

// For a RecordedSorting this is a closer match than a function taking the base class. It notes the
// range before the split, so the list follows the order in which ranges are begun. The qualified
// call below reaches the real partition and keeps this one from calling itself.
void SZETVALOGAT(RecordedSorting& s, std::uint16_t E, std::uint16_t V, std::uint16_t& K) {
  s.partitions.emplace_back(E, V);
  partbench::SZETVALOGAT(s, E, V, K);
}

template <class State = Sorting>
std::unique_ptr<State> loaded(const std::vector<std::uint16_t>& values) {
  auto s = std::make_unique<State>();
  // values[0] goes to R[1], so a list of n values fills R[1] to R[n].
  for (std::size_t i = 0; i < values.size(); ++i) s->R[static_cast<long>(i) + 1] = values[i];
  return s;
}

// Both ends are included, and from greater than to gives an empty list, as happens for the rest of
// a row that fills the array.
std::vector<std::uint16_t> contents(const Sorting& s, long from, long to) {
  std::vector<std::uint16_t> out;
  for (long i = from; i <= to; ++i) out.push_back(s.R[i]);
  return out;
}

// 1 and 2 are smaller than 5 and the second 5 may fall on either side, so K may be 3 or 4. The
// checks therefore allow equality on both sides and do not fix K.
TEST(Szetvalogat, SplitsAroundTheFirstElement) {
  auto s = loaded({5, 9, 1, 7, 5, 2, 8});
  std::uint16_t K = 0;
  partbench::SZETVALOGAT(*s, 1, 7, K);
  EXPECT_EQ(s->R[K], 5);
  for (long i = 1; i < K; ++i) EXPECT_LE(s->R[i], 5);
  for (long i = K + 1; i <= 7; ++i) EXPECT_GE(s->R[i], 5);
}

// No element is smaller than the first one in these ranges, so it already stands in its place.
TEST(Szetvalogat, EqualAndAscendingRangesGiveKEqualToE) {
  for (const auto& values : {std::vector<std::uint16_t>{5, 5, 5}, std::vector<std::uint16_t>{1, 2, 3, 4}}) {
    auto s = loaded(values);
    std::uint16_t K = 0;
    partbench::SZETVALOGAT(*s, 1, static_cast<std::uint16_t>(values.size()), K);
    EXPECT_EQ(K, 1);
    EXPECT_EQ(contents(*s, 1, static_cast<long>(values.size())), values) << "nothing moved";
  }
  // A range of one element, away from the start of the array: the larger 42 before it must be
  // neither read into the split nor moved.
  auto one = loaded({42, 7});
  std::uint16_t K = 0;
  partbench::SZETVALOGAT(*one, 2, 2, K);
  EXPECT_EQ(K, 2);
  EXPECT_EQ(contents(*one, 1, 2), (std::vector<std::uint16_t>{42, 7}));
}

TEST(QuickSort, CallCountsOfSmallCases) {
  struct Case {
    std::vector<std::uint16_t> values;
    int calls1, calls2;
  };
  // {1, 3, 2} splits at its first place and leaves only a right part: QSREK1 calls itself for it,
  // QSREK2 does not. {3, 1, 2} leaves only a left part, for which both make a second call. A
  // single element still counts the outer call.
  for (const Case& c : {Case{{1, 3, 2}, 2, 1}, Case{{3, 1, 2}, 2, 2}, Case{{7}, 1, 1}}) {
    auto s = loaded(c.values);
    partbench::QSREK1(*s, 1, static_cast<std::uint16_t>(c.values.size()));
    auto t = loaded(c.values);
    partbench::QSREK2(*t, 1, static_cast<std::uint16_t>(c.values.size()));
    EXPECT_EQ(s->HIVDB1, c.calls1);
    EXPECT_EQ(t->HIVDB2, c.calls2);
  }
}

// A row of the table: random values over the whole array, the first `length` sorted.
class RandomRow : public ::testing::TestWithParam<int> {};

TEST_P(RandomRow, EveryFormSortsAPermutationAndLeavesTheRestAlone) {
  const int length = GetParam();
  platform::Random random;
  // The length is the seed, so a failing row can be repeated with the same values.
  random.seed(static_cast<std::uint32_t>(length));
  std::vector<std::uint16_t> values(partbench::MAXN);
  for (auto& v : values) v = static_cast<std::uint16_t>(random.below(partbench::MAXN));
  std::vector<std::uint16_t> expected(values.begin(), values.begin() + length);
  std::sort(expected.begin(), expected.end());
  const std::vector<std::uint16_t> rest(values.begin() + length, values.end());

  using RecordedSort = void (*)(RecordedSorting&, std::uint16_t, std::uint16_t);
  std::vector<Partitions> orders;
  for (RecordedSort sort :
       {RecordedSort{partbench::QSREK1}, RecordedSort{partbench::QSREK2}, RecordedSort{partbench::QSITE}}) {
    auto s = loaded<RecordedSorting>(values);
    sort(*s, 1, static_cast<std::uint16_t>(length));
    EXPECT_EQ(contents(*s, 1, length), expected);
    EXPECT_EQ(contents(*s, length + 1, partbench::MAXN), rest);
    orders.push_back(std::move(s->partitions));
  }
  EXPECT_EQ(orders[0], orders[1]) << "QSREK2 partitions as QSREK1 does";
  EXPECT_EQ(orders[0], orders[2]) << "QSITE partitions as QSREK1 does";

  auto s1 = loaded(values);
  partbench::QSREK1(*s1, 1, static_cast<std::uint16_t>(length));
  auto s2 = loaded(values);
  partbench::QSREK2(*s2, 1, static_cast<std::uint16_t>(length));
  EXPECT_LE(s2->HIVDB2, s1->HIVDB1);
  // Each split puts one element in place, and p splits leave at most p + 1 single elements that
  // need no call. So n elements need at least (n - 1) / 2 calls: 500 for 1000, well above the 333
  // asked for here.
  EXPECT_GE(s1->HIVDB1, std::max(1, length / 3)) << "a call for every part of two or more";
}

INSTANTIATE_TEST_SUITE_P(Lengths, RandomRow, ::testing::Values(2, 1000, 7000, 16000));

// In both inputs each split takes off only the first element, so a full array needs MAXN - 1
// splits, the most there can be. Both are sorted already, so the input is also the expected
// result.
TEST(QuickSort, SortedAndConstantInputsOfTheFullLength) {
  std::vector<std::uint16_t> ascending(partbench::MAXN);
  for (std::size_t i = 0; i < ascending.size(); ++i) ascending[i] = static_cast<std::uint16_t>(i);
  std::vector<std::uint16_t> constant(partbench::MAXN, 9);
  for (const std::vector<std::uint16_t>* values : {&ascending, &constant}) {
    for (Sort sort : {Sort{partbench::QSREK1}, Sort{partbench::QSREK2}, Sort{partbench::QSITE}}) {
      auto s = loaded(*values);
      sort(*s, 1, partbench::MAXN);
      EXPECT_EQ(contents(*s, 1, partbench::MAXN), *values);
    }
  }
}

}  // namespace
