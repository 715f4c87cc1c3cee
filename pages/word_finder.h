#pragma once
// Where the converter's words end: the separators, and the first of them from a place on.
#include <cstddef>
#include <string_view>

#include "platform/byte_search.h"

namespace leafmake {

// ELVALASZTOK: LF, FF, CR and space; a tab is part of a word.
constexpr bool is_separator(char c) { return c == '\n' || c == '\f' || c == '\r' || c == ' '; }

using Separators = platform::ByteSet<'\n', '\f', '\r', ' '>;

// The index of the first separator in S from `from` on; S.size() when there is none.
inline std::size_t next_separator(std::string_view S, std::size_t from) { return Separators::find(S, from); }

}  // namespace leafmake
