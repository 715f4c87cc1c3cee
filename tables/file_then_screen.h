#pragma once
#include <utility>

namespace tables {

// A row the user has seen is in the file, also after a Ctrl-C: every table writes a row to its
// file before it shows it.
template <class ToFile, class ToScreen>
void file_then_screen(ToFile&& to_file, ToScreen&& to_screen) {
  std::forward<ToFile>(to_file)();
  std::forward<ToScreen>(to_screen)();
}

}  // namespace tables
