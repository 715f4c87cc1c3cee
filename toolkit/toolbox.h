#pragma once
// The text-file and text routines of the file programs. Texts are views, so taking a character
// off the front of a line costs nothing whatever the line's length.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace toolkit {

using platform::TextFile;

// True when the file opened for reading; a failed open never ends the program.
inline bool OLVASASRANYIT(platform::Folder& folder, TextFile& F, const std::string& name) {
  return F.open_for_reading(folder, name);
}
// Creates the file, which replaces one of that name only once it is closed whole; a failure is
// an error stop.
inline void IRASRANYIT(platform::Folder& folder, TextFile& F, const std::string& name) { F.create_whole(folder, name); }
inline std::string SOROLVAS(TextFile& F) { return F.read_line(); }
// SOROLVAS in bounded memory: the line's pieces, each at most a buffer long, go to `take` in
// order.
template <typename Take>
void SOROLVAS_DARABONKENT(TextFile& F, Take take) {
  F.read_line_pieces(take);
}
inline std::uint8_t KARAKTEROLVAS(TextFile& F) { return F.read_byte(); }
inline bool FAJLVEGE(TextFile& F) { return F.at_end(); }
inline void SORIR(TextFile& F, std::string_view S) { F.write_line(S); }
inline void KARAKTERIR(TextFile& F, std::uint8_t C) { F.write_byte(C); }
inline void LEZAR(TextFile& F) { F.close(); }

inline std::int32_t HOSSZ(std::string_view S) { return static_cast<std::int32_t>(S.size()); }
// ELSO and UTOLSO are called on texts that are not empty.
inline std::uint8_t ELSO(std::string_view S) { return static_cast<std::uint8_t>(S.front()); }
inline std::uint8_t UTOLSO(std::string_view S) { return static_cast<std::uint8_t>(S.back()); }
inline std::string_view ELSONELKUL(std::string_view S) { return S.empty() ? S : S.substr(1); }
inline std::string_view UTOLSONELKUL(std::string_view S) { return S.empty() ? S : S.substr(0, S.size() - 1); }
inline std::string_view ELEJE(std::string_view S, std::int32_t DB) {
  return S.substr(0, DB <= 0 ? 0 : static_cast<std::size_t>(DB));
}

}  // namespace toolkit
