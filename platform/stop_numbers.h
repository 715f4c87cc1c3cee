#pragma once
// The numbers of the error stops, which are also the exit status, and the status of a run
// ended by Ctrl-C. Their one home: the browser's scripts are given them from here at build
// time (web_edition/CMakeLists.txt reads the lines below).
namespace platform::stop_number {

inline constexpr int kNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
// Also the end of keyboard input while a program waits for an answer.
inline constexpr int kReadError = 100;
inline constexpr int kWriteError = 101;
inline constexpr int kRangeError = 201;
inline constexpr int kStackOverflow = 202;
inline constexpr int kHeapOverflow = 203;
// 128 + SIGINT, as a shell reports a program that Ctrl-C ended.
inline constexpr int kInterrupted = 130;

}  // namespace platform::stop_number
