#pragma once
// The first byte of a small fixed set in a block of text: sixteen bytes at a time with SSE2
// (in every x86-64 processor), a byte at a time elsewhere. Both forms are always built where
// SSE2 exists, so a test can hold them against each other.
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// The first byte of the set in `text` from `from` on, text.size() when there is none: `find`
// takes the fastest form the processor has, the others are there for the tests.
template <std::uint8_t... Set>
struct ByteSet {
  static std::size_t find_plain(std::string_view text, std::size_t from) {
    for (; from < text.size(); ++from) {
      const auto byte = static_cast<std::uint8_t>(text[from]);
      if (((byte == Set) || ...)) return from;
    }
    return from;
  }

#if defined(__SSE2__)
  static std::size_t find_sse2(std::string_view text, std::size_t from) {
    const char* const data = text.data();
    for (; from + 16 <= text.size(); from += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
      const __m128i hits = (_mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(Set))) | ...);
      const int mask = _mm_movemask_epi8(hits);
      if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
    return find_plain(text, from);
  }
#endif

  static std::size_t find(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
    return find_sse2(text, from);
#else
    return find_plain(text, from);
#endif
  }
};

}  // namespace platform
