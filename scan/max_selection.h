#pragma once
// Maximum selection and the maximum-selection sort, each iterative and recursive. The
// selections add n to CIKLUSSZAM; the sorts count differently: the iterative one adds one
// per comparison, n(n - 1)/2, the recursive one one per MAXKIVREK call, n(n + 1)/2 - 1.
#include <cstdint>

#include "scan/sequence.h"

namespace scanbench {

// A position of the largest of X[1..n], n >= 1; a later candidate wins only when larger.
std::uint32_t MAXKIVITE(Sequence& s, std::uint32_t n);
std::uint32_t MAXKIVREK(Sequence& s, std::uint32_t n);

// Sort X[1..n] ascending by exchanges: the largest of the unsorted part goes to its end.
void MAXRENDITE(Sequence& s, std::uint32_t n);
// Nests n + 1 calls at its deepest (its own and those of MAXKIVREK).
void MAXRENDREK(Sequence& s, std::uint32_t n);

}  // namespace scanbench
