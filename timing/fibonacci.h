#pragma once
// The Fibonacci numbers F(0) = 0, F(1) = 1, F(n) = F(n - 1) + F(n - 2), two ways; both
// are exact while F(n) fits 32 bits (n <= 46), and the program asks for n <= 30.
#include <cstdint>

namespace fibbench {

// The definition itself; adds 2 * F(n + 1) - 1 to HIVDB.
std::int32_t FIBREK(std::int32_t& HIVDB, std::uint16_t n);
// A loop that keeps the last two values.
std::int32_t FIBITE(std::uint16_t n);

}  // namespace fibbench
