/*
 * Splits words and separators off the front of text views, and keeps a page as a queue: lines join
 * at SOROK[DB] and leave from the front.
 */
#include "pages/word_page.h"

#include <algorithm>

namespace leafmake {
namespace {

std::size_t word_length(std::string_view S) {
  return static_cast<std::size_t>(std::find_if(S.begin(), S.end(), is_separator) - S.begin());
}

std::size_t separator_length(std::string_view S) {
  return static_cast<std::size_t>(std::find_if_not(S.begin(), S.end(), is_separator) - S.begin());
}

}  // namespace

std::string_view ELSOSZO(std::string_view S) { return S.substr(0, word_length(S)); }

void SZOLEVALASZT(std::string_view& S, std::string_view& SZO, std::string_view& ELV) {
  SZO = ELSOSZO(S);
  S.remove_prefix(SZO.size());
  ELV = S.substr(0, separator_length(S));
  S.remove_prefix(ELV.size());
}

// With nothing but spaces the search gives npos; min cuts that to the size, leaving an empty view.
void BALROLVAG(std::string_view& S) { S.remove_prefix(std::min(S.find_first_not_of(' '), S.size())); }

// When no other character is found, npos + 1 wraps to 0 and the view becomes empty.
void JOBBROLVAG(std::string_view& S) { S = S.substr(0, S.find_last_not_of(' ') + 1); }

void LAPBA(TKepLap& P, std::string_view S) {
  P.SOROK[static_cast<std::size_t>(P.DB)].assign(S);
  ++P.DB;
}

void LAPBOL(TKepLap& P, std::string& S) {
  // S's old storage goes to the freed entry, so a page in use allocates nothing.
  S.swap(P.SOROK.front());
  // The emptied first entry moves to place DB - 1, just past the lines once DB drops.
  std::rotate(P.SOROK.begin(), P.SOROK.begin() + 1, P.SOROK.begin() + P.DB);
  --P.DB;
}

}  // namespace leafmake
