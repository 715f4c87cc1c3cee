// Crashes a program of the Windows edition in mid-run, in this console, and tells whether the
// console's keyboard mode was given back: the program beside this one named by the argument
// is started, and once it has set its own mode, a thread of it is made to start at address 0.
// Prints what came of it; the status is 0 when the program ended by the access violation and
// the mode is the one from before.
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD before = 0;
  if (argc != 2 || !GetConsoleMode(input, &before)) {
    std::fprintf(stderr, "usage: console_crash PROGRAM, in a console\n");
    return 2;
  }
  std::wstring command = L"\"" + own_folder();
  for (const char* c = argv[1]; *c != '\0'; ++c) command += static_cast<wchar_t>(*c);
  command += L".exe\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "console_crash: cannot start %s (%lu)\n", argv[1], GetLastError());
    return 2;
  }
  const bool started = mode_changed(input, before);
  const HANDLE crashing =
      started ? CreateRemoteThread(process.hProcess, nullptr, 0, nullptr, nullptr, 0, nullptr) : nullptr;
  const bool ended = WaitForSingleObject(process.hProcess, kPatienceMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  DWORD status = 0, after = 0;
  GetExitCodeProcess(process.hProcess, &status);
  GetConsoleMode(input, &after);
  std::printf("\r\nconsole_crash: %s, status %08lX, the keyboard's mode %s\r\n",
              crashing == nullptr ? "no crash made"
              : ended             ? "ended"
                                  : "did not end",
              status, after == before ? "given back" : "not given back");
  return crashing != nullptr && ended && status == EXCEPTION_ACCESS_VIOLATION && after == before ? 0 : 1;
}
