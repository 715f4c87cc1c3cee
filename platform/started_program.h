#pragma once
// The program this one started and waits for, so that a signal ending this one ends it too:
// a `kill` of the converter alone would otherwise leave it waiting for its lister.
#include <sys/types.h>

namespace platform::started_program {

// The started program's process, 0 once it has ended.
void set(pid_t pid);
// Sends the signal on to the started program, if one runs. Safe in a signal handler.
void forward(int sig);

}  // namespace platform::started_program
