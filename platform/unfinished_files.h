#pragma once
// The named temporary files of outputs not yet complete, so that every way out of the program, a
// signal included, removes them: an output name then holds the complete new file or what it
// held before, never a cut one. Each is held as an entry of its folder's descriptor, so it is
// removed where it is even when the folder was moved or renamed meanwhile.
#include <string>

namespace platform::unfinished_files {

// Holds the entry `name` of the folder open as `folder` until forget; false when too many are
// held already or the name is longer than a folder entry can be.
bool hold(int folder, const std::string& name, int& slot);
void forget(int slot);
// Removes every file held. Safe in a signal handler.
void remove_all();

}  // namespace platform::unfinished_files
