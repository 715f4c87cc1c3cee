// Process start of every program on Windows: the arguments as Windows passed them (UTF-16),
// the console backend the standard handles call for, the performance counter, and the program
// body on a thread with the stack its recursions need.
#include "platform/program.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include "platform/heap_reserve.h"
#include "platform/language.h"
#include "platform/windows/console_backends.h"
#include "platform/windows/console_session.h"
#include "platform/windows/display_language.h"
#include "platform/windows/performance_clock.h"
#include "platform/windows/process_launcher.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

// The arguments after the program's own name, in UTF-8, split by the rules the C runtime
// follows; the narrow argv of main() would hold the code page's guesses instead.
std::vector<std::string> utf8_arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(narrow(wide[i]));
  LocalFree(wide);
  return arguments;
}

// The name as the programs' texts give it: no folder, no ".exe".
std::string program_name(std::string_view path) {
  path = path.substr(path.find_last_of("\\/") + 1);
  return executable_name(path.size() > 4 && _strnicmp(path.data() + path.size() - 4, ".exe", 4) == 0
                             ? path.substr(0, path.size() - 4)
                             : path);
}

bool is_console(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

// Keyboard and output both the console draw on it, in colour unless NO_COLOR is set and not
// empty; anything else gets plain text.
std::unique_ptr<ConsoleBackend> backend_for_handles() {
  console_session::start();
  if (is_console(STD_INPUT_HANDLE) && is_console(STD_OUTPUT_HANDLE)) {
    const char* no_color = std::getenv("NO_COLOR");
    return std::make_unique<ConsoleWindowBackend>(no_color == nullptr || *no_color == '\0');
  }
  return std::make_unique<PlainBackend>();
}

void write_error_line(const std::string& line) {
  DWORD written = 0;
  const std::string bytes = line + "\n";
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

struct StackJob {
  const std::function<int()>* body;
  int result;
};

DWORD WINAPI run_job(void* arg) {
  auto* job = static_cast<StackJob*>(arg);
  job->result = (*job->body)();
  return 0;
}

// Runs body on a thread with at least stack_bytes of stack and returns its result.
int run_on_large_stack(std::size_t stack_bytes, const std::function<int()>& body) {
  StackJob job{&body, 0};
  HANDLE thread = CreateThread(nullptr, stack_bytes, run_job, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  // The small stack would crash in the deepest recursions: no body runs there.
  if (thread == nullptr) runtime_error(stop_number::kStackOverflow);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return job.result;
}

}  // namespace

int program_main(int argc, char** argv, const Program& declared) {
  stop_on_heap_overflow(console_session::restore);
  const std::vector<std::string> arguments = utf8_arguments();
  const std::string program = program_name(argc > 0 ? argv[0] : "");
  if (const auto answer = standard_option_answer(arguments, program, declared.help)) {
    return write_output(*answer) ? 0 : stop_number::kWriteError;
  }
  const CommandLine line = read_command_line(declared.file_options, arguments, declared.parameters);
  if (!line.problem.empty()) {
    write_error_line(usage_line(program, declared.file_options, line.problem, declared.parameters));
    return kUsageStatus;
  }
  use_language(
      windows_language([](const char* name) -> const char* { return std::getenv(name); }, GetUserDefaultUILanguage()));
  auto backend = backend_for_handles();
  Console console(*backend);
  PerformanceClock clock;
  Random random;
  SystemFolder folder;
  ProcessLauncher launcher(console);
  Machine machine{console, clock, random, line.arguments, folder, launcher, line.files};
  return run_on_large_stack(declared.stack_bytes, [&] { return declared.body(machine); });
}

}  // namespace platform
