// The searches, maximum selections and sorts of Scanbench, with their loop counts, and the
// inversion count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/random.h"
#include "scan/inversions.h"
#include "scan/max_selection.h"
#include "scan/searches.h"
#include "scan/sequence.h"

namespace {

using namespace scanbench;

// Random is default-constructed anew on each call, and the elements go into X[1] to X[n], the
// 1-based range the algorithms work on.
std::unique_ptr<Sequence> ascending(std::uint32_t n) {
  auto s = std::make_unique<Sequence>();
  platform::Random random;
  build_ascending(random, s->X, n);
  return s;
}

std::unique_ptr<Sequence> mixed(std::uint32_t n, double degree) {
  auto s = std::make_unique<Sequence>();
  platform::Random random;
  build_ascending(random, s->X, n);
  mix(random, s->X, n, degree);
  return s;
}

// Copies X[1] to X[n] into a 0-based vector, so the element at position p of the sequence is out[p
// - 1].
std::vector<std::int32_t> contents(const Sequence& s, std::uint32_t n) {
  std::vector<std::int32_t> out;
  for (std::uint32_t i = 1; i <= n; ++i) out.push_back(s.X[i]);
  return out;
}

// What a search form tells, and what it added to the loop counter.
struct Answer {
  bool found;
  std::uint32_t position;
  std::uint64_t count;
  // Comparing whole Answers lets one EXPECT_EQ check the result, the position and the loop count
  // together.
  bool operator==(const Answer&) const = default;
};
// Lies above the longest sequence searched here, 1000 elements, so it can't be taken for a real
// position.
constexpr std::uint32_t kUntouched = 4711;

using Search = std::function<Answer(Sequence&, std::uint32_t n)>;

// Wraps a form that tells just whether the value is there. The counter is reset first, so count
// belongs to this one call, and position is filled with kUntouched to keep Answers comparable.
Search decision(bool (*form)(Sequence&, std::uint32_t)) {
  return [form](Sequence& s, std::uint32_t n) {
    s.CIKLUSSZAM = 0;
    const bool found = form(s, n);
    return Answer{found, kUntouched, s.CIKLUSSZAM};
  };
}
// The position starts as kUntouched, so an unsuccessful search that writes to it shows up as a
// difference from the expected Answer.
Search search(void (*form)(Sequence&, std::uint32_t, bool&, std::uint32_t&)) {
  return [form](Sequence& s, std::uint32_t n) {
    s.CIKLUSSZAM = 0;
    bool found = false;
    std::uint32_t position = kUntouched;
    form(s, n, found, position);
    return Answer{found, position, s.CIKLUSSZAM};
  };
}
// The halving forms take both bounds of the interval; the first call covers the whole sequence, 1
// to n.
Search halving(bool (*form)(Sequence&, std::uint32_t, std::uint32_t)) {
  return [form](Sequence& s, std::uint32_t n) {
    s.CIKLUSSZAM = 0;
    const bool found = form(s, 1, n);
    return Answer{found, kUntouched, s.CIKLUSSZAM};
  };
}

const Search kLineldite = decision(LINELDITE), kLineldrek = decision(LINELDREK);
const Search kLinkerite = search(LINKERITE), kLinkerrek = search(LINKERREK);
const Search kLogeldite = halving(LOGELDITE), kLogeldrek = halving(LOGELDREK);

TEST(Searches, LoopCountsOfTheShortestSequence) {
  // The linear forms look from the end: X[11] would cost 1, X[3] costs 11 - 3 + 1 = 9, and an
  // absent value costs 12, one more than the length. Halving starts at (1 + 11) / 2 = 6, so X[6]
  // is found with a count of 1.
  auto s = ascending(11);
  struct Case {
    std::int32_t sought;
    std::uint64_t linear, logarithmic;
    bool found;
    std::uint32_t position;
  };
  // Halving probes 6, 3, 1, 2 for X[2], the same four for X[2] + 1 and then ends empty.
  const Case cases[] = {
      {s->X[1], 11, 3, true, 1}, {s->X[2], 10, 4, true, 2},
      {s->X[3], 9, 2, true, 3},  {s->X[2] + 1, 12, 5, false, kUntouched},
      {s->X[6], 6, 1, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sought " << c.sought);
    // The sought value is passed through the sequence object, not as an argument, so it must be
    // set before a form is called.
    s->KERESETT = c.sought;
    for (const Search& form : {kLineldite, kLineldrek}) {
      EXPECT_EQ(form(*s, 11), (Answer{c.found, kUntouched, c.linear}));
    }
    for (const Search& form : {kLinkerite, kLinkerrek}) {
      EXPECT_EQ(form(*s, 11), (Answer{c.found, c.position, c.linear}));
    }
    for (const Search& form : {kLogeldite, kLogeldrek}) {
      EXPECT_EQ(form(*s, 11), (Answer{c.found, kUntouched, c.logarithmic}));
    }
  }
}

// Every element and every value between two elements: the two forms of each algorithm
// give the same answer and count the same.
TEST(Searches, BothFormsAgreeEverywhere) {
  for (std::uint32_t n : {11u, 12u, 1000u}) {
    auto s = ascending(n);
    for (std::uint32_t p = 1; p <= n; ++p) {
      // X[p] + 1 counts as absent, which relies on neighbouring elements being at least 2 apart.
      // For p = n it lies beyond the last element.
      for (std::int32_t sought : {s->X[p], s->X[p] + 1}) {
        SCOPED_TRACE(testing::Message() << "n " << n << ", position " << p << ", sought " << sought);
        s->KERESETT = sought;
        const bool present = sought == s->X[p];
        const std::uint64_t linear = present ? n - p + 1 : n + 1;
        EXPECT_EQ(kLineldite(*s, n), (Answer{present, kUntouched, linear}));
        EXPECT_EQ(kLineldrek(*s, n), kLineldite(*s, n));
        EXPECT_EQ(kLinkerite(*s, n), (Answer{present, present ? p : kUntouched, linear}));
        EXPECT_EQ(kLinkerrek(*s, n), kLinkerite(*s, n));
        const Answer halved = kLogeldite(*s, n);
        EXPECT_EQ(halved.found, present);
        // From 1000 elements the larger half left after each probe has 500, 250, 125, 62, 31, 15,
        // 7, 3, 1 and then 0: 10 probes and one count for the empty interval, 11 in all.
        EXPECT_LE(halved.count, 12u) << "log2(1000) + 2 probes at most";
        EXPECT_EQ(kLogeldrek(*s, n), halved);
      }
    }
  }
}

TEST(MaximumSelection, CountsOfBothFormsAndBothSorts) {
  struct Case {
    std::uint32_t n;
    std::uint64_t selection, iterative_sort, recursive_sort;
  };
  // The iterative sort counts n(n - 1) / 2, so 11 * 10 / 2 = 55. The recursive one counts a full
  // selection for each length from n down to 2, n(n + 1) / 2 - 1, so 66 - 1 = 65. A single element
  // costs neither sort anything.
  for (const Case& c : {Case{1, 1, 0, 0}, Case{2, 2, 1, 2}, Case{11, 11, 55, 65}, Case{1000, 1000, 499500, 500499}}) {
    SCOPED_TRACE(testing::Message() << "n " << c.n);
    auto s = ascending(c.n);
    const auto before = contents(*s, c.n);
    // There is no reset before this call: the counter of a new Sequence is expected to be zero.
    EXPECT_EQ(MAXKIVITE(*s, c.n), c.n);
    EXPECT_EQ(s->CIKLUSSZAM, c.selection);
    s->CIKLUSSZAM = 0;
    EXPECT_EQ(MAXKIVREK(*s, c.n), c.n);
    EXPECT_EQ(s->CIKLUSSZAM, c.selection);
    s->CIKLUSSZAM = 0;
    MAXRENDITE(*s, c.n);
    EXPECT_EQ(s->CIKLUSSZAM, c.iterative_sort);
    s->CIKLUSSZAM = 0;
    MAXRENDREK(*s, c.n);
    EXPECT_EQ(s->CIKLUSSZAM, c.recursive_sort);
    EXPECT_EQ(contents(*s, c.n), before) << "an ascending sequence stays as it is";
  }
}

// The counts of one sort of 92682 elements pass 2^32 (4295022902 recursive calls); the
// counter goes on past it, where a 32-bit one wrapped.
TEST(MaximumSelection, LoopCounterGoesPast32Bits) {
  auto s = mixed(11, 1.0);
  constexpr std::uint64_t kLast32BitCount = 4294967295u;
  // Sorting 11 elements recursively adds 65 whatever their order, so the counter passes 2^32 and
  // ends at 2^32 + 54; a 32-bit counter would show 54.
  s->CIKLUSSZAM = kLast32BitCount - 10;
  MAXRENDREK(*s, 11);
  EXPECT_EQ(s->CIKLUSSZAM, kLast32BitCount - 10 + 65);
}

TEST(MaximumSelection, BothSortsOrderAMixedSequenceAndBothSelectionsFindItsMaximum) {
  for (double degree : {0.05, 0.5, 1.0}) {
    SCOPED_TRACE(testing::Message() << "degree " << degree);
    auto s = mixed(500, degree);
    auto values = contents(*s, 500);
    const auto largest = std::max_element(values.begin(), values.end());
    // The iterator's distance is 0-based, hence the + 1 to match the positions the selections
    // return.
    const auto position = static_cast<std::uint32_t>(largest - values.begin() + 1);
    EXPECT_EQ(MAXKIVITE(*s, 500), position);
    EXPECT_EQ(MAXKIVREK(*s, 500), position);
    std::sort(values.begin(), values.end());
    // The second sort needs its own unsorted input. Comparing it with the values of s relies on a
    // new Random giving the same numbers each time.
    auto t = mixed(500, degree);
    MAXRENDITE(*s, 500);
    MAXRENDREK(*t, 500);
    EXPECT_EQ(contents(*s, 500), values);
    EXPECT_EQ(contents(*t, 500), values);
  }
}

TEST(Inversions, MergeCountEqualsEveryPairCompared) {
  platform::Random random;
  // Twice the length is the scratch room needed; 10000 covers the longest case, 4097. It is reused
  // without clearing, so the count must not depend on what an earlier run left in it.
  std::vector<std::int32_t> scratch(2 * 5000);
  for (std::size_t n : {0u, 1u, 2u, 3u, 7u, 64u, 1000u, 4097u}) {
    for (std::uint32_t spread : {3u, 1000000u}) {  // many equal values, or hardly any
      SCOPED_TRACE(testing::Message() << "n " << n << ", values below " << spread);
      std::vector<std::int32_t> x(n);
      // The cast comes before the subtraction, so small values turn negative instead of wrapping:
      // a spread of 3 gives -5, -4 and -3.
      for (auto& v : x) v = static_cast<std::int32_t>(random.below(spread)) - 5;
      const auto copy = x;
      EXPECT_EQ(count_inversions(x, scratch), count_inversions_pairwise(x));
      EXPECT_EQ(x, copy) << "the sequence itself is left alone";
    }
  }
}

TEST(Inversions, DescendingSequenceOfTheLargestLengthHasEveryPairInverted) {
  std::vector<std::int32_t> x(MAXN);
  // Runs from MAXN down to 1, so each of the 100000 * 99999 / 2 pairs is inverted.
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<std::int32_t>(x.size() - i);
  std::vector<std::int32_t> scratch(2 * MAXN);
  EXPECT_EQ(count_inversions(x, scratch), 4999950000u) << "beyond 32 bits";
}

}  // namespace
