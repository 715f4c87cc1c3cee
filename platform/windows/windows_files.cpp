// The current folder of a Windows process: names in UTF-8 passed to the wide calls, outputs
// written aside in the same folder and put in place whole.
#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <windows.h>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/unfinished_files.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

// The error-stop number for a failed call's GetLastError.
int file_error(DWORD error, int otherwise) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return stop_number::kNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return stop_number::kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES: return stop_number::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return stop_number::kAccessDenied;
    default: return otherwise;
  }
}

// Creating, a missing file can only be a folder of the path.
[[noreturn]] void creating_failed(DWORD error) {
  runtime_error(error == ERROR_FILE_NOT_FOUND ? stop_number::kPathNotFound
                                              : file_error(error, stop_number::kAccessDenied));
}

[[noreturn]] void writing_failed(DWORD error) { runtime_error(file_error(error, stop_number::kWriteError)); }

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle& operator=(Handle&& other) noexcept {
    reset();
    handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    return *this;
  }
  HANDLE get() const { return handle_; }
  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  // False when closing fails: what was written may not have reached the file.
  bool reset() {
    const bool closed = !is_open() || CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// A file's identity: its volume and its 128-bit id there (ReFS's ids fill them all), whatever
// the spelling of its name.
struct Identity {
  ULONGLONG volume = 0;
  std::array<BYTE, 16> id{};
  // Wine gives a handle the shell redirected volume 0, though its id is right: a volume of 0
  // is taken as unknown, and the id alone decides.
  bool operator==(const Identity& other) const {
    return id == other.id && (volume == other.volume || volume == 0 || other.volume == 0);
  }
};

// FileIdInfo's id, NTFS's 64-bit index in its low bytes, ReFS's all 128 bits; where a file
// system does not answer it, the 64-bit index of GetFileInformationByHandle laid out the same.
bool identity_of(HANDLE handle, Identity& identity) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return false;
  FILE_ID_INFO info{};
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &info, sizeof info)) {
    identity.volume = info.VolumeSerialNumber;
    std::copy(std::begin(info.FileId.Identifier), std::end(info.FileId.Identifier), identity.id.begin());
    return true;
  }
  BY_HANDLE_FILE_INFORMATION older{};
  if (!GetFileInformationByHandle(handle, &older)) return false;
  identity.volume = older.dwVolumeSerialNumber;
  const ULONGLONG index = ULONGLONG{older.nFileIndexHigh} << 32 | older.nFileIndexLow;
  for (std::size_t i = 0; i < 8; ++i) identity.id[i] = static_cast<BYTE>(index >> (8 * i));
  return true;
}

bool identity_of(const std::string& name, Identity& identity) {
  const Handle file(CreateFileW(widen(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file.is_open() && identity_of(file.get(), identity);
}

HANDLE standard_handle(int fd) {
  switch (fd) {
    case 0: return GetStdHandle(STD_INPUT_HANDLE);
    case 1: return GetStdHandle(STD_OUTPUT_HANDLE);
    case 2: return GetStdHandle(STD_ERROR_HANDLE);
    default: return INVALID_HANDLE_VALUE;
  }
}

std::wstring full_path(const std::string& name) {
  const std::wstring wide = widen(name);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;
  std::wstring full(size, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
  return full;
}

// A name of the console itself (CON, CONIN$, CONOUT$, by any folder or case): what it opens is
// a character device that answers as a console. CON opens for reading or writing, not both.
bool is_console_name(const std::string& name) {
  for (const DWORD access : {DWORD{GENERIC_WRITE}, DWORD{GENERIC_READ}}) {
    const Handle device(CreateFileW(widen(name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    DWORD mode = 0;
    if (device.is_open())
      return GetFileType(device.get()) == FILE_TYPE_CHAR && GetConsoleMode(device.get(), &mode) != 0;
  }
  return false;
}

// An existing name that is no disk file (NUL, a console, a pipe): nothing could be put in its
// place, so it is written where it is.
bool is_device(const std::string& name) {
  const Handle file(CreateFileW(widen(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file.is_open() && GetFileType(file.get()) != FILE_TYPE_DISK;
}

bool write_all(HANDLE handle, const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    DWORD written = 0;
    const DWORD chunk = count > (1u << 30) ? (1u << 30) : static_cast<DWORD>(count);
    if (!WriteFile(handle, bytes, chunk, &written, nullptr) || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

class HandleSource final : public ByteSource {
 public:
  explicit HandleSource(HANDLE handle) : file_(handle) {}
  std::size_t read(std::uint8_t* into, std::size_t room) override {
    DWORD read = 0;
    const DWORD chunk = room > (1u << 30) ? (1u << 30) : static_cast<DWORD>(room);
    if (!ReadFile(file_.get(), into, chunk, &read, nullptr)) {
      runtime_error(file_error(GetLastError(), stop_number::kReadError));
    }
    return read;
  }

 private:
  Handle file_;
};

// Writes a file in place. A failed write or close removes a disk file written, so no
// half-written file looks complete; a device (NUL, CON) stays.
class InPlaceSink final : public ByteSink {
 public:
  InPlaceSink(HANDLE handle, std::wstring name) : file_(handle), name_(std::move(name)) {
    disk_ = GetFileType(handle) == FILE_TYPE_DISK;
  }
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (!write_all(file_.get(), bytes, count)) fail();
  }
  void close() override {
    if (!file_.reset()) fail();
  }

 private:
  [[noreturn]] void fail() {
    const DWORD error = GetLastError();
    file_.reset();
    if (disk_) DeleteFileW(name_.c_str());
    writing_failed(error);
  }

  Handle file_;
  std::wstring name_;
  bool disk_;
};

// The temporaries of unfinished outputs, for every way out to remove. A slot is taken with
// `used` once its name is written, so a handler never reads half a name.
struct Unfinished {
  std::array<wchar_t, 32768> name{};
  std::atomic<bool> used{false};
};
std::array<Unfinished, 8> unfinished;

int hold(const std::wstring& name) {
  for (std::size_t i = 0; i < unfinished.size(); ++i) {
    if (unfinished[i].used.load() || name.size() >= unfinished[i].name.size()) continue;
    std::copy(name.begin(), name.end(), unfinished[i].name.begin());
    unfinished[i].name[name.size()] = L'\0';
    unfinished[i].used.store(true);
    return static_cast<int>(i);
  }
  return -1;
}

void forget(int slot) {
  if (slot >= 0) unfinished[static_cast<std::size_t>(slot)].used.store(false);
}

// The attributes a replaced file keeps, which ReplaceFileW leaves to its caller.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A new file beside the output, `.NAME.PID.tmp`, that takes the output's place only once it
// is complete, written through and closed, or at its first commit, after which it is written
// where it stands: ReplaceFileW puts it in the old file's place (its security and streams
// kept, its attributes given back here), and a new name is given with MoveFileExW. Until then
// the name holds what it held; once placed, a failed write cuts it back to its last commit.
class WholeSink final : public ByteSink {
 public:
  // `replaced` holds the old file's attributes, INVALID_FILE_ATTRIBUTES where there is none.
  WholeSink(HANDLE handle, std::wstring temporary, std::wstring target, DWORD replaced, int slot)
      : file_(handle), temporary_(std::move(temporary)), target_(std::move(target)), replaced_(replaced), slot_(slot) {}
  ~WholeSink() override {
    file_.reset();
    drop();
  }
  void write(const std::uint8_t* bytes, std::size_t count) override {
    if (!write_all(file_.get(), bytes, count)) fail(GetLastError());
    written_ += static_cast<LONGLONG>(count);
  }
  void commit() override {
    if (!placed_) {
      take_the_name();
      // Windows renames no open file over another: the placed file is opened again to go on.
      file_ = Handle(CreateFileW(target_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file_.is_open() || !SetFilePointerEx(file_.get(), LARGE_INTEGER{}, nullptr, FILE_END)) {
        fail(GetLastError());
      }
    }
    committed_ = written_;
  }
  void close() override {
    if (placed_) {
      if (!file_.reset()) fail(GetLastError());
      return;
    }
    take_the_name();
  }

 private:
  void take_the_name() {
    if (!FlushFileBuffers(file_.get()) || !file_.reset()) fail(GetLastError());
    const bool replaces = replaced_ != INVALID_FILE_ATTRIBUTES;
    const bool placed = replaces ? ReplaceFileW(target_.c_str(), temporary_.c_str(), nullptr,
                                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                                 : MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!placed) fail(GetLastError());
    if (replaces && (replaced_ & kKeptAttributes) != 0)
      SetFileAttributesW(target_.c_str(), replaced_ & kKeptAttributes);
    forget(slot_);
    slot_ = -1;
    placed_ = true;
  }
  void drop() {
    if (slot_ < 0) return;
    DeleteFileW(temporary_.c_str());
    forget(slot_);
    slot_ = -1;
  }
  [[noreturn]] void fail(DWORD error) {
    if (placed_ && file_.is_open()) {
      LARGE_INTEGER at;
      at.QuadPart = committed_;
      if (SetFilePointerEx(file_.get(), at, nullptr, FILE_BEGIN)) SetEndOfFile(file_.get());
    }
    file_.reset();
    drop();
    writing_failed(error);
  }

  Handle file_;
  std::wstring temporary_, target_;
  DWORD replaced_;
  int slot_;
  bool placed_ = false;  // the output's name is this file's
  LONGLONG written_ = 0, committed_ = 0;
};

std::wstring temporary_beside(const std::wstring& target) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
  return target.substr(0, start) + L"." + target.substr(start) + L"." + std::to_wstring(GetCurrentProcessId()) +
         L".tmp";
}

}  // namespace

// Each part between slashes or backslashes in at most kMaxNameLength UTF-16 units, as NTFS
// takes them.
bool names_fit(std::string_view path) {
  const std::wstring wide = widen(path);
  for (std::size_t start = 0; start <= wide.size();) {
    const std::size_t slash = std::min(wide.find_first_of(L"\\/", start), wide.size());
    if (slash - start > kMaxNameLength) return false;
    start = slash + 1;
  }
  return true;
}

bool same_file(const std::string& name, const std::string& other) {
  Identity a, b;
  return identity_of(name, a) && identity_of(other, b) && a == b;
}

bool same_file(const std::string& name, int fd) {
  Identity a, b;
  return identity_of(name, a) && identity_of(standard_handle(fd), b) && a == b;
}

OwnStream own_stream(const std::string& name) {
  if (is_console_name(name)) {
    for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
      DWORD mode = 0;
      if (GetConsoleMode(GetStdHandle(which), &mode) != 0) return OwnStream::terminal;
    }
    return OwnStream::none;
  }
  Identity named;
  if (!identity_of(name, named)) return OwnStream::none;
  const std::pair<int, OwnStream> streams[] = {{0, OwnStream::input}, {1, OwnStream::output}, {2, OwnStream::error}};
  for (const auto& [fd, kind] : streams) {
    Identity open;
    if (identity_of(standard_handle(fd), open) && open == named) return kind;
  }
  return OwnStream::none;
}

bool same_destination(const std::string& a, const std::string& b) {
  if (same_file(a, b)) return true;
  const std::wstring full_a = full_path(a), full_b = full_path(b);
  return CompareStringOrdinal(full_a.data(), static_cast<int>(full_a.size()), full_b.data(),
                              static_cast<int>(full_b.size()), TRUE) == CSTR_EQUAL;
}

namespace unfinished_files {

void remove_all() {
  for (Unfinished& file : unfinished) {
    if (file.used.exchange(false)) DeleteFileW(file.name.data());
  }
}

}  // namespace unfinished_files

std::unique_ptr<ByteSource> SystemFolder::open_for_reading(const std::string& name) {
  if (name.empty() || !names_fit(name)) return nullptr;
  HANDLE file = CreateFileW(widen(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<HandleSource>(file);
}

std::unique_ptr<ByteSink> SystemFolder::create(const std::string& name) {
  if (!names_fit(name)) runtime_error(stop_number::kPathNotFound);
  std::wstring path = widen(name);
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) creating_failed(GetLastError());
  return std::make_unique<InPlaceSink>(file, std::move(path));
}

// Whole names: Wine's ReplaceFileW fails on relative ones.
std::unique_ptr<ByteSink> SystemFolder::create_whole(const std::string& name) {
  if (!names_fit(name)) runtime_error(stop_number::kPathNotFound);
  if (is_device(name)) return create(name);
  std::wstring target = full_path(name);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) creating_failed(ERROR_ACCESS_DENIED);
  // A file that could not be emptied stays as it is, as it would without the temporary.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) creating_failed(ERROR_ACCESS_DENIED);
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) creating_failed(GetLastError());
  std::wstring temporary = temporary_beside(target);
  const int slot = hold(temporary);
  if (slot < 0) creating_failed(ERROR_TOO_MANY_OPEN_FILES);
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    forget(slot);
    creating_failed(error);
  }
  return std::make_unique<WholeSink>(file, std::move(temporary), std::move(target), attributes, slot);
}

bool SystemFolder::writes_over_input(const std::string& output, const std::string& input) {
  return same_file(output, input) || own_stream(output) != OwnStream::none;
}

bool SystemFolder::is_standard_output(const std::string& name) { return same_file(name, 1); }

}  // namespace platform
