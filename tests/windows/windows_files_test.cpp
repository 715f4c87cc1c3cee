#include <gtest/gtest.h>
#include <string>
#include <windows.h>

#include "platform/files.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

// A folder of the test's own, made the current one, as the programs' folder is.
class WindowsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"windows_files_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    SetCurrentDirectoryW(folder_.c_str());
  }
  void TearDown() override {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
      SetFileAttributesW((folder_ + L"\\" + found.cFileName).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW((folder_ + L"\\" + found.cFileName).c_str());
    }
    FindClose(search);
    SetCurrentDirectoryW(L"\\");
    RemoveDirectoryW(folder_.c_str());
  }

  static void write(const std::string& name, const std::string& bytes) {
    SystemFolder folder;
    auto sink = folder.create(name);
    sink->write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    sink->close();
  }
  static std::string read(const std::string& name) {
    SystemFolder folder;
    auto source = folder.open_for_reading(name);
    if (!source) return "(none)";
    std::string bytes;
    std::uint8_t block[256];
    for (std::size_t n; (n = source->read(block, sizeof block)) > 0;) bytes.append(reinterpret_cast<char*>(block), n);
    return bytes;
  }
  // The names in the folder, blanks between them.
  std::string names() const {
    std::string all;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") all += (all.empty() ? "" : " ") + narrow(name);
    }
    FindClose(search);
    return all;
  }

  std::wstring folder_;
};

TEST_F(WindowsFolder, AnInterruptedOutputLeavesTheOldFileWholeAndNoTemporary) {
  const std::string name = "árvíztűrő tükör.fhk";
  write(name, "old contents");
  const std::string text = "new contents, longer than the old";
  // Given up before a byte, in the middle, and with every byte written but not closed.
  for (const std::size_t written : {std::size_t{0}, text.size() / 2, text.size()}) {
    {
      SystemFolder folder;
      auto sink = folder.create_whole(name);
      sink->write(reinterpret_cast<const std::uint8_t*>(text.data()), written);
    }
    EXPECT_EQ(read(name), "old contents") << written;
    EXPECT_EQ(names(), name) << written;
  }
}

TEST_F(WindowsFolder, AClosedOutputReplacesTheOldOneAndKeepsItsAttributes) {
  const std::string name = "két szó.txt";
  write(name, "old");
  SetFileAttributesW(widen(name).c_str(), FILE_ATTRIBUTE_HIDDEN);
  SystemFolder folder;
  auto sink = folder.create_whole(name);
  sink->write(reinterpret_cast<const std::uint8_t*>("new"), 3);
  sink->close();
  EXPECT_EQ(read(name), "new");
  EXPECT_EQ(names(), name);
  EXPECT_NE(GetFileAttributesW(widen(name).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(WindowsFolder, ANewOutputTakesItsNameOnlyWhenClosed) {
  SystemFolder folder;
  auto sink = folder.create_whole("új.page");
  sink->write(reinterpret_cast<const std::uint8_t*>("x"), 1);
  EXPECT_EQ(read("új.page"), "(none)");
  sink->close();
  EXPECT_EQ(read("új.page"), "x");
  EXPECT_EQ(names(), "új.page");
}

TEST_F(WindowsFolder, ACommittedOutputHoldsItsNameAndGoesOnThere) {
  const std::string name = "táblázat.csv";
  write(name, "old");
  SystemFolder folder;
  auto sink = folder.create_whole(name);
  sink->write(reinterpret_cast<const std::uint8_t*>("first;"), 6);
  sink->commit();
  EXPECT_EQ(read(name), "first;");
  EXPECT_EQ(names(), name);
  sink->write(reinterpret_cast<const std::uint8_t*>("second"), 6);
  sink->commit();
  sink->close();
  EXPECT_EQ(read(name), "first;second");
  EXPECT_EQ(names(), name);
}

TEST_F(WindowsFolder, AFileThatIsStandardOutputIsTheProgramsOwn) {
  write("kimenet.txt", "");
  const HANDLE file = CreateFileW(L"kimenet.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, file);
  const OwnStream named = own_stream(".\\KIMENET.txt");
  const OwnStream device = own_stream("NUL");
  SystemFolder folder;
  const bool over = folder.writes_over_input("kimenet.txt", "Proba");
  SetStdHandle(STD_OUTPUT_HANDLE, before);
  CloseHandle(file);
  EXPECT_EQ(named, OwnStream::output);
  EXPECT_EQ(device, OwnStream::none);
  EXPECT_TRUE(over);
}

// Each part between slashes or backslashes in UTF-16 units, so 255 accented letters fit.
TEST(WindowsNames, FitByEachPartInUtf16Units) {
  std::string accented;
  for (int i = 0; i < 255; ++i) accented += "\xc3\xa1";
  const struct {
    std::string path;
    bool fits;
  } cases[] = {
      {accented, true},
      {accented + "a", false},
      {"mappa\\" + accented, true},
      {std::string(255, 'a') + "\\" + std::string(255, 'b'), true},
      {"c:\\" + std::string(256, 'a') + "/x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(names_fit(c.path), c.fits) << c.path.size() << " bytes";
}

TEST_F(WindowsFolder, AWholeOutputToADeviceIsWrittenThere) {
  SystemFolder folder;
  auto sink = folder.create_whole("NUL");
  sink->write(reinterpret_cast<const std::uint8_t*>("x"), 1);
  sink->commit();
  sink->close();
  EXPECT_EQ(names(), "");
}

TEST_F(WindowsFolder, OneFileByAnySpelling) {
  write("Proba", "x");
  write("Masik", "x");
  EXPECT_TRUE(same_file("Proba", "PROBA"));
  EXPECT_TRUE(same_file("Proba", ".\\Proba"));
  EXPECT_FALSE(same_file("Proba", "nincs"));
  EXPECT_FALSE(same_file("Proba", "Masik")) << "another file of the same volume";
  SystemFolder folder;
  EXPECT_TRUE(folder.writes_over_input("proba", "Proba"));
  EXPECT_FALSE(folder.writes_over_input("Proba.fhk", "Proba"));
}

}  // namespace
}  // namespace platform
