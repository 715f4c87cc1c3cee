#pragma once
// The terminal of the whole process: the keyboard in raw mode while the program runs, given back
// on every way out (end, error stop, any signal that ends the program, a stop from outside) and
// around the run of another program. Process-wide because the signal handlers reach it; they
// use only atomics, tcsetattr, tcflush, write, unlink, kill, waitpid, sigaction, pthread_sigmask, raise and
// _exit.
#include <string_view>

namespace platform::terminal_session {

struct Setup {
  // The output places every character itself (ANSI): line feeds need no carriage return.
  bool output_positioned = false;
  // Written to a terminal output whenever the program gives the terminal back. Static text.
  std::string_view reset_sequence;
};

// Installs the handlers, then takes a terminal keyboard into raw mode: single keys without
// echo, Ctrl-C still a signal. Once, before any other call.
void start(const Setup& setup);
// The terminal as it was before the program, pending type-ahead dropped; whoever comes first
// (the end, an error stop, a signal) does it, once. Every way out passes here, so it also
// removes the temporary files of unfinished outputs.
void restore();

// Around the run of another program in the same terminal. take_back is false when Ctrl-C came
// meanwhile: the other program got it too, and this one must end with status 130.
void hand_over();
bool take_back();

// The cursor stands after text on its row: a way out ends the line, so the shell's prompt
// starts on a row of its own.
void set_mid_line(bool on);

// Readable after a resize or a continue from a stop; drain_wake empties it.
int wake_fd();
void drain_wake();
// True once after each resize or continue: the screen wants painting anew.
bool repaint_requested();
// How many times the program has been continued (SIGCONT), whether stopped by Ctrl-Z or by
// SIGSTOP: a change tells a measurement that it holds stopped time.
unsigned continuations();

}  // namespace platform::terminal_session
