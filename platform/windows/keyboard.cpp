/*
 * Hands out standard input one byte at a time, from a source chosen once in the constructor: a
 * console, a pipe or anything else. Console events are read in batches by read_events, which
 * queues decoded keys in bytes_ and notes size changes in resized_; next_console empties that
 * queue before it waits again. Bytes of a pipe or file are not queued here.
 */
#include "platform/windows/keyboard.h"

#include "platform/console.h"

namespace platform {
namespace {

// What is left of a wait that began at `start`; negative stays without limit.
int left_of(int timeout_ms, ULONGLONG start) {
  if (timeout_ms < 0) return -1;
  const ULONGLONG spent = GetTickCount64() - start;
  // With a timeout of 100 and 30 ms spent, 70 are left; from 100 spent on it is 0, since a
  // negative result would mean no limit.
  return spent >= static_cast<ULONGLONG>(timeout_ms) ? 0 : timeout_ms - static_cast<int>(spent);
}

DWORD wait_time(int timeout_ms) { return timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms); }

}  // namespace

Keyboard::Keyboard() : handle_(GetStdHandle(STD_INPUT_HANDLE)) {
  DWORD mode = 0;
  console_ = GetConsoleMode(handle_, &mode) != 0;
  pipe_ = !console_ && GetFileType(handle_) == FILE_TYPE_PIPE;
}

int Keyboard::next(int timeout_ms) { return console_ ? next_console(timeout_ms) : next_stream(timeout_ms); }

// False when the console fails.
bool Keyboard::read_events() {
  INPUT_RECORD records[64];
  DWORD count = 0;
  if (!ReadConsoleInputW(handle_, records, 64, &count)) return false;
  for (DWORD i = 0; i < count; ++i) {
    if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) resized_ = true;
    if (records[i].EventType != KEY_EVENT) continue;
    for (const char byte : events_.bytes(records[i].Event.KeyEvent)) bytes_.push_back(static_cast<unsigned char>(byte));
  }
  return true;
}

int Keyboard::next_console(int timeout_ms) {
  const ULONGLONG start = GetTickCount64();
  while (bytes_.empty()) {
    // The rest is worked out anew in each round, because events that give no bytes, such as a key
    // going up, end the wait but must not extend the timeout.
    const DWORD waited = WaitForSingleObject(handle_, wait_time(left_of(timeout_ms, start)));
    if (waited == WAIT_TIMEOUT) return ConsoleBackend::kTimedOut;
    if (waited != WAIT_OBJECT_0 || !read_events()) return ConsoleBackend::kEndOfInput;
    // Keys from the same batch go first; resized_ stays set until resized() is called.
    if (resized_ && bytes_.empty()) return ConsoleBackend::kTimedOut;  // the caller repaints
  }
  const int byte = bytes_.front();
  bytes_.pop_front();
  return byte;
}

// A pipe is asked how much waits; a file or a device always has its answer at once.
bool Keyboard::stream_byte_ready(int timeout_ms) {
  if (!pipe_) return true;
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    DWORD available = 0;
    // A failed peek counts as ready too, so that the ReadFile in next_stream reports the end once
    // the writer has closed the pipe.
    if (!PeekNamedPipe(handle_, nullptr, 0, nullptr, &available, nullptr) || available > 0) return true;
    const int left = left_of(timeout_ms, start);
    if (left == 0) return false;
    Sleep(left < 0 || left > 5 ? 5 : static_cast<DWORD>(left));
  }
}

int Keyboard::next_stream(int timeout_ms) {
  if (!stream_byte_ready(timeout_ms)) return ConsoleBackend::kTimedOut;
  unsigned char byte = 0;
  DWORD read = 0;
  if (!ReadFile(handle_, &byte, 1, &read, nullptr) || read == 0) return ConsoleBackend::kEndOfInput;
  return byte;
}

void Keyboard::drop_if_next(unsigned char byte) {
  if (console_) {
    if (!bytes_.empty() && bytes_.front() == byte) bytes_.pop_front();
    return;
  }
  unsigned char next = 0;
  DWORD read = 0;
  if (pipe_) {
    DWORD available = 0;
    // Peeking consumes nothing: a different byte stays in the pipe, and an empty pipe does not
    // block.
    if (PeekNamedPipe(handle_, &next, 1, &read, &available, nullptr) && read == 1 && next == byte) {
      ReadFile(handle_, &next, 1, &read, nullptr);
    }
    return;
  }
  // Only a disk file can be stepped back after a byte that does not match, so other handles are
  // not read at all.
  if (GetFileType(handle_) != FILE_TYPE_DISK) return;
  if (ReadFile(handle_, &next, 1, &read, nullptr) && read == 1 && next != byte) {
    SetFilePointerEx(handle_, LARGE_INTEGER{.QuadPart = -1}, nullptr, FILE_CURRENT);
  }
}

void Keyboard::drop_typed() {
  if (!console_) return;
  DWORD waiting = 0;
  // The count is asked before each read because ReadConsoleInputW blocks when no event is waiting.
  while (GetNumberOfConsoleInputEvents(handle_, &waiting) && waiting > 0 && read_events()) {
  }
  bytes_.clear();
}

void Keyboard::wait_for_event(int timeout_ms) {
  if (console_ && WaitForSingleObject(handle_, wait_time(timeout_ms)) == WAIT_OBJECT_0) drop_typed();
}

bool Keyboard::resized() {
  const bool was = resized_;
  resized_ = false;
  return was;
}

}  // namespace platform
