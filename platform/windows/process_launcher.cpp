/*
 * Runs another program to its end: the name is resolved to an .exe, the arguments become one
 * command line, and the console is handed over just before the start and taken back afterwards.
 * The result says only whether the program was found and started; its exit status is not read.
 */
#include "platform/windows/process_launcher.h"

#include <windows.h>

#include "platform/console.h"
#include "platform/windows/command_quoting.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

bool runnable(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The running executable's folder, with its last backslash; empty when Windows cannot say.
std::wstring own_folder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (size == 0) return {};
    // A path that does not fit is cut and fills the buffer, so a size equal to the buffer's means
    // trying again with twice the room.
    if (size < path.size()) {
      path.resize(size);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// Next to the running executable, else where SearchPathW finds it.
std::wstring find_executable(const std::wstring& name) {
  // A name with a folder or drive in it is refused, so only the two searches below decide where
  // the program comes from.
  if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos) return {};
  const std::wstring file = name + L".exe";
  const std::wstring folder = own_folder();
  if (!folder.empty() && runnable(folder + file)) return folder + file;
  std::wstring found(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size =
        SearchPathW(nullptr, file.c_str(), nullptr, static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (size == 0) return {};
    if (size < found.size()) return found.substr(0, size);
    // When the buffer is too small, SearchPathW returns the size it needs, terminator included.
    found.resize(size);
  }
}

}  // namespace

bool ProcessLauncher::run_and_wait(std::string_view program, const std::vector<std::string>& arguments) {
  const std::wstring name = widen(executable_name(program));
  const std::wstring path = find_executable(name);
  if (path.empty()) return false;
  std::vector<std::wstring> wide;
  for (const std::string& argument : arguments) wide.push_back(widen(argument));
  // CreateProcessW may write into the command line, so it has to be a modifiable string.
  std::wstring line = command_line(name, wide);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // Ctrl-C meanwhile reaches both; the console ends this program once the other has ended.
  console_.hand_over_terminal();
  const bool ran =
      CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started) != 0;
  if (ran) {
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hProcess);
  }
  // Runs after a failed start as well, since the console was already handed over.
  console_.take_back_terminal();
  return ran;
}

}  // namespace platform
