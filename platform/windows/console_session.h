#pragma once
// The console of the whole process: its keyboard's mode while the program runs, given
// back on every way out (the end, an error stop, Ctrl-C, Ctrl-Break, the window closed, a
// crash) and around the run of another program. Process-wide because the console's control
// handler, which Windows runs on a thread of its own, reaches it.
#include <string_view>

namespace platform::console_session {

// Installs the control handler and the crash filter; a console keyboard then gives single
// keys without echo (Ctrl-C still ends the program). Once, before any other call.
void start();
// The console as it was before the program; whoever comes first (the end, an error stop,
// the control handler, a crash) does it, once. It also removes the temporaries of
// unfinished outputs.
void restore();

// Around the run of another program in the same console. take_back is false when Ctrl-C or
// Ctrl-Break came meanwhile: the other program got it too, and this one must end with 130.
void hand_over();
bool take_back();

// The cursor stands after text on its row: a way out ends the line.
void set_mid_line(bool mid_line);

// Writes text to the console output; false when the console fails.
bool write(std::wstring_view text);

}  // namespace platform::console_session
