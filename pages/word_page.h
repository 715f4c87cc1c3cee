#pragma once
// The word and page module of the converter: words split off the front of a line, and the page
// that holds the output lines until they are written. Texts being split are views, so taking a
// word off a line costs the word alone, whatever the length of the rest.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace leafmake {

// ELVALASZTOK: LF, FF, CR and space; a tab is part of a word.
constexpr bool is_separator(char c) { return c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// The characters of S before its first separator.
std::string_view ELSOSZO(std::string_view S);
// Moves the leading word of S into SZO and the separators after it into ELV; both view S's
// characters.
void SZOLEVALASZT(std::string_view& S, std::string_view& SZO, std::string_view& ELV);
inline void HOZZAFUZ(std::string& S, std::string_view A, std::string_view B) { S.append(A).append(B); }
// Spaces (32 only) off the start or the end.
void BALROLVAG(std::string_view& S);
void JOBBROLVAG(std::string_view& S);

// 20 text lines and the page-end line.
constexpr std::int32_t kLapSorai = 21;

struct TKepLap {
  std::int32_t DB = 0;
  // Entry i (1 to DB) is SOROK[i - 1]; the entries above DB keep their storage for reuse.
  std::array<std::string, kLapSorai> SOROK;
};

inline void LAPURIT(TKepLap& P) { P.DB = 0; }
inline std::int32_t LAPHOSSZ(const TKepLap& P) { return P.DB; }
// The caller never adds to a full page, nor takes from an empty one.
void LAPBA(TKepLap& P, std::string_view S);
void LAPBOL(TKepLap& P, std::string& S);

}  // namespace leafmake
