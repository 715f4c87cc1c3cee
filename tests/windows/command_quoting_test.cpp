#include "platform/windows/command_quoting.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include "platform/windows/utf16.h"

namespace platform {
namespace {

// What the started program's runtime reads back from the command line.
std::vector<std::wstring> split(const std::wstring& line) {
  int count = 0;
  wchar_t** parts = CommandLineToArgvW(line.c_str(), &count);
  std::vector<std::wstring> arguments(parts, parts + count);
  LocalFree(parts);
  return arguments;
}

TEST(CommandQuoting, EveryArgumentIsReadBackWhole) {
  const std::vector<std::wstring> arguments = {
      L"Proba", L"", L"két szó.txt", L"\"idézet\"", L"a\\b", L"vége\\", L"két\\ \\", L"a\\\"b", L"\t", L"ű\\\\\"",
  };
  for (const std::wstring& argument : arguments) {
    const std::vector<std::wstring> read = split(command_line(L"Leafview", {argument}));
    ASSERT_EQ(read.size(), 2u) << narrow(argument);
    EXPECT_EQ(read[0], L"Leafview");
    EXPECT_EQ(read[1], argument) << narrow(argument);
  }
}

TEST(CommandQuoting, PlainArgumentsStayAsTheyAre) {
  EXPECT_EQ(quoted_argument(L"Proba.txt"), L"Proba.txt");
  EXPECT_EQ(quoted_argument(L"C:\\x\\"), L"C:\\x\\");
  EXPECT_EQ(quoted_argument(L"a b\\"), L"\"a b\\\\\"");
}

}  // namespace
}  // namespace platform
