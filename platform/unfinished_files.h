#pragma once
// The temporary files of outputs not yet complete, which every way out of the program, a signal
// included, removes: an output name then holds the complete new file or what it held before,
// never a cut one. Each machine holds them its own way.
namespace platform::unfinished_files {

// Removes every file held. Safe in a signal handler.
void remove_all();

}  // namespace platform::unfinished_files
