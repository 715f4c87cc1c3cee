#pragma once
// What the benchmarks of the file programs share: a scratch folder for large inputs, and the
// system tool a conversion is compared with, run without a shell.
#include <string>
#include <vector>

namespace bench {

// A folder of its own, removed at the end of the run.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// Runs the tool (looked up on PATH) with its standard output written to `output`, and waits;
// a tool that fails ends the benchmark run.
void run_into_file(const std::vector<std::string>& argv, const std::string& output);

// One of the built programs, which lie beside the benchmarks' executable.
std::string built_program(const std::string& name);
// Runs the program (a path) with standard input read from `input` and standard output a pipe
// that this process reads to its end and drops, as a pager would take it, and waits; a
// program that fails ends the benchmark run.
void run_into_pipe(const std::vector<std::string>& argv, const std::string& input);

}  // namespace bench
