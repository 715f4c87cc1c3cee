// The file programs on inputs of no line end at all, a 2 GB sparse file and /dev/zero, under
// an address-space limit of 256 MB: each keeps streaming in a few MB, ends by Ctrl-C once it
// has read far past the limit, and never aborts.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "pty_session.h"
#include "support/scratch_folder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Its shadow memory needs terabytes of address space, and it lists some 30 times slower:
// there the bound on the resident memory alone shows a line is not held.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
constexpr rlim_t kAddressSpace = rlim_t{256} << 20;
constexpr long kReadPast = kAddressSanitizer ? 24L << 20 : 320L << 20;
constexpr long kMostResidentKb = 16 * 1024;

// The number after `key` in a /proc file of the process, -1 when it is not there.
long proc_field(pid_t pid, const std::string& file, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(key)) return std::atol(line.c_str() + key.size());
  }
  return -1;
}

struct Case {
  const char* program;
  const char* name;  // of the input, in the scratch folder: a lister's parameter, a converter's answer
  const char* keys;  // typed after a converter's answer, or before a lister's listing
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.program << " on " << c.name; }

bool is_lister(const Case& c) { return std::string(c.program).ends_with("view"); }

class EndlessLine : public ::testing::TestWithParam<Case> {};

TEST_P(EndlessLine, StreamsInBoundedMemoryAndEndsByCtrlC) {
  const Case& c = GetParam();
  testing_support::ScratchFolder scratch("endless");
  scratch.write("big", "");
  ASSERT_EQ(::truncate(scratch.path("big").c_str(), 2L << 30), 0);
  ASSERT_EQ(::symlink("/dev/zero", scratch.path("zero").c_str()), 0);
  int keys[2];
  ASSERT_EQ(::pipe(keys), 0);
  const std::string program = e2e::program(c.program);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit limit{kAddressSpace, kAddressSpace};
    const int null = ::open("/dev/null", O_WRONLY);
    if ((!kAddressSanitizer && ::setrlimit(RLIMIT_AS, &limit) != 0) || ::chdir(scratch.path().c_str()) != 0 ||
        ::dup2(keys[0], 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0) {
      ::_exit(120);
    }
    ::execl(program.c_str(), c.program, is_lister(c) ? c.name : nullptr, static_cast<char*>(nullptr));
    ::_exit(121);
  }
  ::close(keys[0]);
  const std::string typed = is_lister(c) ? c.keys : std::string(c.name) + "\n" + c.keys;
  ASSERT_EQ(::write(keys[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  // Past the limit on the input, then Ctrl-C; a program that held the line would have died.
  long read = 0;
  int status = 0;
  for (int waited = 0; waited < 600 && read < kReadPast; ++waited) {
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    read = proc_field(pid, "io", "rchar:");
  }
  const long resident_kb = proc_field(pid, "status", "VmHWM:");
  ::kill(pid, SIGINT);
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(keys[1]);
  EXPECT_GE(read, kReadPast) << c.program << " " << c.name;
  EXPECT_GT(resident_kb, 0);
  EXPECT_LE(resident_kb, kMostResidentKb) << c.program << " " << c.name;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 130);
}

INSTANTIATE_TEST_SUITE_P(FilePrograms, EndlessLine,
                         ::testing::Values(Case{"Leafview", "big", ""}, Case{"Leafview", "zero", ""},
                                           Case{"Leafmake", "big", ""}, Case{"Leafmake", "zero", ""},
                                           Case{"Runview", "big", "N"}, Case{"Runpack", "zero", "x"}),
                         [](const auto& param) { return std::string(param.param.program) + "_" + param.param.name; });

}  // namespace
