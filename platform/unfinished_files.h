#pragma once
// The temporary files of outputs not yet complete, so that every way out of the program, a
// signal included, removes them: an output name then holds the complete new file or what it
// held before, never a cut one.
#include <string>

namespace platform::unfinished_files {

// Holds the path until forget; false when too many are held already.
bool hold(const std::string& path, int& slot);
void forget(int slot);
// Removes every file held. Safe in a signal handler.
void remove_all();

}  // namespace platform::unfinished_files
