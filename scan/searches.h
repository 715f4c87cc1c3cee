#pragma once
// Linear decision, linear search and logarithmic decision of KERESETT in X, each in an
// iterative and a recursive form that add the same to CIKLUSSZAM for the same input: one
// for the entry and one per step, or one per call, the last call included.
#include <cstdint>

#include "scan/sequence.h"

namespace scanbench {

// Whether KERESETT occurs in X[1..n], scanning down from n.
bool LINELDITE(Sequence& s, std::uint32_t n);
bool LINELDREK(Sequence& s, std::uint32_t i);

// As the decision; the highest position holding KERESETT goes into `position`, which an
// absent value leaves as it was.
void LINKERITE(Sequence& s, std::uint32_t n, bool& found, std::uint32_t& position);
void LINKERREK(Sequence& s, std::uint32_t i, bool& found, std::uint32_t& position);

// Whether KERESETT occurs in the ascending X[e..u], by halving at the lower middle.
bool LOGELDITE(Sequence& s, std::uint32_t e, std::uint32_t u);
bool LOGELDREK(Sequence& s, std::uint32_t e, std::uint32_t u);

}  // namespace scanbench
