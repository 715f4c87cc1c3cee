#pragma once
// The three QuickSort forms of the sort timing table. They share one partition and
// partition the same ranges in the same order; they differ only in how they keep the
// parts still to be sorted.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/range_checked.h"

namespace partbench {

constexpr int MAXN = 16000;
using TEGESZEK = platform::RangeArray<std::uint16_t, 1, MAXN>;

struct Sorting {
  TEGESZEK R{};
  std::int32_t HIVDB1 = 0;
  std::int32_t HIVDB2 = 0;
  // When set, every partitioned range (E, V) is appended, for tests.
  std::vector<std::pair<std::uint16_t, std::uint16_t>>* partitions = nullptr;
};

// Partitions R[E..V] around R[E]; K receives the pivot's final index.
void SZETVALOGAT(Sorting& s, std::uint16_t E, std::uint16_t V, std::uint16_t& K);
void QSREK1(Sorting& s, std::uint16_t E, std::uint16_t V);
void QSREK2(Sorting& s, std::uint16_t E, std::uint16_t V);
void QSITE(Sorting& s, std::uint16_t E, std::uint16_t V);

}  // namespace partbench
