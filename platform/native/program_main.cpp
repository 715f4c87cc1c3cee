#include "platform/native/program_main.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <pthread.h>
#include <unistd.h>

#include "platform/heap_reserve.h"
#include "platform/language.h"
#include "platform/native/console_choice.h"
#include "platform/native/system_clock.h"
#include "platform/native/system_launcher.h"
#include "platform/native/terminal_backend.h"
#include "platform/native/terminal_session.h"
#include "platform/posix/fd_io.h"

namespace platform {
namespace {

std::optional<std::string_view> variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string_view>(value);
}

// A terminal keyboard gives single keys without echo in both backends.
std::unique_ptr<ConsoleBackend> backend_for_environment() {
  switch (
      choose_console({variable("TERM"), variable("NO_COLOR"), isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1})) {
    case ConsoleChoice::terminal_in_colour: return std::make_unique<TerminalBackend>(true);
    case ConsoleChoice::terminal_without_colour: return std::make_unique<TerminalBackend>(false);
    case ConsoleChoice::plain: break;
  }
  return std::make_unique<PlainBackend>();
}

// A closed standard descriptor would be taken by the next file or pipe the program opens: the
// keyboard would read our own pipe. /dev/null in its place reads as the end of input, and,
// opened for reading only, still fails every write as the closed one did.
void fill_closed_standard_descriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (::open("/dev/null", O_RDONLY) != fd) _exit(stop_number::kAccessDenied);
  }
}

struct StackJob {
  const std::function<int()>* body;
  int result;
};

// The signal of a stack overflow needs a stack of its own, or nothing gives the terminal back:
// without one the body does not run.
class SignalStack {
 public:
  SignalStack() : memory_(std::make_unique<char[]>(kBytes)) {
    stack_t stack{};
    stack.ss_sp = memory_.get();
    stack.ss_size = kBytes;
    if (::sigaltstack(&stack, nullptr) != 0) runtime_error(stop_number::kStackOverflow);
  }
  ~SignalStack() {
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    // A stack the system still holds must stay allocated.
    if (::sigaltstack(&off, nullptr) != 0) static_cast<void>(memory_.release());
  }
  SignalStack(const SignalStack&) = delete;
  SignalStack& operator=(const SignalStack&) = delete;

 private:
  static constexpr std::size_t kBytes = 64 * 1024;
  std::unique_ptr<char[]> memory_;
};

// Every signal goes to the body's thread, the one that writes to the terminal: a handler that
// gives the terminal back then never races the body's own output. This thread only waits;
// the mask it had is the result.
sigset_t leave_signals_to_the_body() {
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  return before;
}

extern "C" void* run_job(void* arg) {
  auto* job = static_cast<StackJob*>(arg);
  SignalStack signal_stack;
  job->result = (*job->body)();
  return nullptr;
}

}  // namespace

int run_on_large_stack(std::size_t stack_bytes, const std::function<int()>& body) {
#if defined(__SANITIZE_ADDRESS__)
  stack_bytes *= 4;  // instrumented frames are larger
#endif
  StackJob job{&body, 0};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) runtime_error(stop_number::kStackOverflow);
  pthread_t thread;
  const bool started =
      pthread_attr_setstacksize(&attr, stack_bytes) == 0 && pthread_create(&thread, &attr, run_job, &job) == 0;
  pthread_attr_destroy(&attr);
  // The small stack would crash in the deepest recursions: no body runs there.
  if (!started) runtime_error(stop_number::kStackOverflow);
  const sigset_t mask = leave_signals_to_the_body();
  pthread_join(thread, nullptr);
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  return job.result;
}

int program_main(int argc, char** argv, const Program& declared) {
  fill_closed_standard_descriptors();
  stop_on_heap_overflow(terminal_session::restore);
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const std::string_view path = argc > 0 ? argv[0] : "";
  const std::string_view program = path.substr(path.find_last_of('/') + 1);
  if (const auto answer = standard_option_answer(arguments, program, declared.help)) {
    return std::fputs(answer->c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : stop_number::kWriteError;
  }
  const CommandLine line = read_command_line(declared.file_options, arguments, declared.parameters);
  if (!line.problem.empty()) {
    const std::string usage = usage_line(program, declared.file_options, line.problem, declared.parameters);
    (void)write_all(STDERR_FILENO, usage + "\n");  // the status tells it too
    return kUsageStatus;
  }
  use_language(language_from_environment([](const char* name) -> const char* { return std::getenv(name); }));
  auto backend = backend_for_environment();
  Console console(*backend);
  SystemClock clock;
  Random random;
  SystemFolder folder;
  SystemLauncher launcher(console);
  Machine machine{console, clock, random, line.arguments, folder, launcher, line.files};
  return run_on_large_stack(declared.stack_bytes, [&] { return declared.body(machine); });
}

}  // namespace platform
