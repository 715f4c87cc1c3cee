// Ends a program of the Windows edition in mid-run, in this console, and tells whether the
// console's keyboard mode was given back. The program beside this one that the second argument
// names is started; once it has set its own mode, "crash" makes a thread of it start at
// address 0, "key" waits for it to end by what is typed (Ctrl-C, which this one outlives).
// Prints the program's status; the own status is 0 when the program ended (by the access
// violation, for a crash) and the mode is the one from before.
#include <cstdio>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

constexpr DWORD kPatienceMs = 20000;

// The folder of this program, with its final backslash.
std::wstring own_folder() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.rfind(L'\\') + 1);
}

// Waits until the keyboard's mode is no longer `before`: the program has started its session.
bool mode_changed(HANDLE input, DWORD before) {
  for (DWORD waited = 0; waited < kPatienceMs; waited += 20) {
    DWORD mode = before;
    if (GetConsoleMode(input, &mode) && mode != before) return true;
    Sleep(20);
  }
  return false;
}

// Ctrl-C reaches every program of the console: this one stays to see the other's end.
BOOL WINAPI outlive(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

}  // namespace

int main(int argc, char** argv) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD before = 0;
  const bool crash = argc == 3 && std::strcmp(argv[1], "crash") == 0;
  if (argc != 3 || (!crash && std::strcmp(argv[1], "key") != 0) || !GetConsoleMode(input, &before)) {
    std::fprintf(stderr, "usage: console_ways_out crash|key PROGRAM, in a console\n");
    return 2;
  }
  SetConsoleCtrlHandler(outlive, TRUE);
  std::wstring command = L"\"" + own_folder();
  for (const char* c = argv[2]; *c != '\0'; ++c) command += static_cast<wchar_t>(*c);
  command += L".exe\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "console_ways_out: cannot start %s (%lu)\n", argv[2], GetLastError());
    return 2;
  }
  const bool started = mode_changed(input, before);
  const bool crashed =
      crash && started && CreateRemoteThread(process.hProcess, nullptr, 0, nullptr, nullptr, 0, nullptr) != nullptr;
  const bool ended = WaitForSingleObject(process.hProcess, kPatienceMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  DWORD status = 0, after = 0;
  GetExitCodeProcess(process.hProcess, &status);
  GetConsoleMode(input, &after);
  std::printf("\r\nconsole_ways_out: %s, status %08lX, the keyboard's mode %s\r\n",
              !started ? "never started"
              : ended  ? "ended"
                       : "did not end",
              status, after == before ? "given back" : "not given back");
  const bool crash_as_asked = !crash || (crashed && status == EXCEPTION_ACCESS_VIOLATION);
  return started && ended && crash_as_asked && after == before ? 0 : 1;
}
