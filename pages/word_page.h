#pragma once
// The word and page module of the converter: words split off the front of a line, and the page
// that holds the output lines until they are written. Texts being split are views, so taking a
// word off a line costs the word alone, whatever the length of the rest. The word routines
// are inline: the converter calls them for every word of its input.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>

namespace leafmake {

// ELVALASZTOK: LF, FF, CR and space; a tab is part of a word.
constexpr bool is_separator(char c) { return c == '\n' || c == '\f' || c == '\r' || c == ' '; }

namespace detail {
constexpr std::uint64_t kEveryByte = 0x0101010101010101;

// The index of the first character below 33 from `from` on, the size when there is none.
// Every separator is below 33; eight characters are tested at once.
inline std::size_t next_low_character(std::string_view S, std::size_t from) {
  for (; from + 8 <= S.size(); from += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, S.data() + from, sizeof bytes);
    const std::uint64_t low = (bytes - kEveryByte * 33) & ~bytes & (kEveryByte * 0x80);
    if (low != 0) return from + static_cast<std::size_t>(std::countr_zero(low)) / 8;
  }
  while (from < S.size() && static_cast<unsigned char>(S[from]) > ' ') ++from;
  return from;
}
}  // namespace detail

// The characters of S before its first separator.
inline std::string_view ELSOSZO(std::string_view S) {
  std::size_t n = detail::next_low_character(S, 0);
  // A tab or another control character is part of the word.
  while (n < S.size() && !is_separator(S[n])) n = detail::next_low_character(S, n + 1);
  return S.substr(0, n);
}

// Moves the leading word of S into SZO and the separators after it into ELV; both view S's
// characters.
inline void SZOLEVALASZT(std::string_view& S, std::string_view& SZO, std::string_view& ELV) {
  SZO = ELSOSZO(S);
  S.remove_prefix(SZO.size());
  std::size_t n = 0;
  while (n < S.size() && is_separator(S[n])) ++n;
  ELV = S.substr(0, n);
  S.remove_prefix(n);
}

inline void HOZZAFUZ(std::string& S, std::string_view A, std::string_view B) {
  // A word and the separators after it lie side by side: one copy.
  if (A.data() + A.size() == B.data()) {
    S.append(A.data(), A.size() + B.size());
  } else {
    S.append(A).append(B);
  }
}

// Spaces (32 only) off the start or the end.
inline void BALROLVAG(std::string_view& S) { S.remove_prefix(std::min(S.find_first_not_of(' '), S.size())); }
inline void JOBBROLVAG(std::string_view& S) { S = S.substr(0, S.find_last_not_of(' ') + 1); }

// 20 text lines and the page-end line.
constexpr std::int32_t kLapSorai = 21;

// The lines are kept in a ring: taking the first one out moves none of the others.
struct TKepLap {
  std::int32_t DB = 0;
  // Entry i (1 to DB) is SOROK[(ELSOHELY + i - 1) mod 21]; the other places keep their storage
  // for reuse.
  std::array<std::string, kLapSorai> SOROK;
  std::int32_t ELSOHELY = 0;
};

inline void LAPURIT(TKepLap& P) { P.DB = 0; }
inline std::int32_t LAPHOSSZ(const TKepLap& P) { return P.DB; }
// The caller never adds to a full page, nor takes from an empty one.
inline void LAPBA(TKepLap& P, std::string_view S) {
  P.SOROK[static_cast<std::size_t>((P.ELSOHELY + P.DB) % kLapSorai)].assign(S);
  ++P.DB;
}
inline void LAPBOL(TKepLap& P, std::string& S) {
  S.swap(P.SOROK[static_cast<std::size_t>(P.ELSOHELY)]);  // S's old storage stays for reuse
  P.ELSOHELY = (P.ELSOHELY + 1) % kLapSorai;
  --P.DB;
}

}  // namespace leafmake
