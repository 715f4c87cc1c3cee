#pragma once
// Runs a real executable with its standard input fed from given bytes through a pipe and its
// output captured, as a script or another program would run it. No shell is involved.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct PipedRun {
  std::vector<std::string> argv;  // argv[0] is a path (no PATH search)
  std::string input;              // the whole standard input; the pipe is closed after it
  std::string folder;             // working folder of the program; empty: this process's
  // An override with an empty value unsets the variable.
  std::vector<std::pair<std::string, std::string>> env_overrides;
  std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

struct PipedResult {
  std::string out;  // standard output
  std::string err;  // standard error
  bool exited;      // ended within the timeout, normally or by a signal
  int status;       // exit code; -1 when ended by a signal or killed on timeout
  int signal;       // terminating signal; 0 when none
};

// Throws std::system_error when the program cannot be started.
PipedResult run_piped(const PipedRun& run);

}  // namespace e2e
