#pragma once
// The three QuickSort forms of the sort timing table. They share one partition and
// partition the same ranges in the same order; they differ only in how they keep the
// parts still to be sorted.
#include <cstdint>

#include "platform/range_checked.h"

namespace partbench {

constexpr int MAXN = 16000;
using TEGESZEK = platform::RangeArray<std::uint16_t, 1, MAXN>;

struct Sorting {
  TEGESZEK R{};
  std::int32_t HIVDB1 = 0;
  std::int32_t HIVDB2 = 0;
};

// Partitions R[E..V] around R[E]; K receives the pivot's final index.
void SZETVALOGAT(Sorting& s, std::uint16_t E, std::uint16_t V, std::uint16_t& K);

// Each form partitions through the SZETVALOGAT that its state's type finds: Sorting's, timed
// by the program, or a test's own that records each range (timing/quicksort_forms.h).
template <class State>
void QSREK1(State& s, std::uint16_t E, std::uint16_t V);
template <class State>
void QSREK2(State& s, std::uint16_t E, std::uint16_t V);
template <class State>
void QSITE(State& s, std::uint16_t E, std::uint16_t V);

// Compiled once, in quicksort.cpp, apart from the timing loops that call them.
extern template void QSREK1<Sorting>(Sorting& s, std::uint16_t E, std::uint16_t V);
extern template void QSREK2<Sorting>(Sorting& s, std::uint16_t E, std::uint16_t V);
extern template void QSITE<Sorting>(Sorting& s, std::uint16_t E, std::uint16_t V);

}  // namespace partbench
