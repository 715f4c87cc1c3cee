/*
 * Exercises TextFile and the folder routines under it, in memory where only bytes matter and in a
 * scratch folder of the system where links, permissions, temporaries and error numbers do. The
 * system tests compare the complete set of names as well as contents, so a temporary left behind
 * or a name cut short shows up. status_of runs a body in a forked child and turns a program stop
 * into an exit status, which also keeps process-wide changes, such as a file size limit, out of
 * the test process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "platform/posix/unfinished_entries.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"
#include "support/unnamed_files.h"
#include "testing/memory_folder.h"
#include "testing/test_backend.h"

namespace {

using platform::TextFile;

struct LineCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

// The block size is a parameter so that the same bytes can be split between reads at different
// places; the lines must not depend on it.
std::vector<std::string> lines_of(const std::string& bytes, std::size_t block) {
  test_doubles::MemoryFolder folder;
  folder.files["in"] = bytes;
  TextFile file(block);
  EXPECT_TRUE(file.open_for_reading(folder, "in"));
  std::vector<std::string> lines;
  while (!file.at_end()) lines.push_back(file.read_line());
  return lines;
}

TEST(TextFile, LineEndsAndTheEndOfFileByte) {
  // With kBlock - 1 letters the CR is the last byte of one block and the LF the first of the next,
  // and the pair must still count as one line end. The literals are broken after \x1a because a
  // hex escape swallows the hex digits that follow it, such as "ef".
  const std::vector<LineCase> cases = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF only", "ab\ncd\n", {"ab", "cd"}},
      {"CR only", "ab\rcd\r", {"ab", "cd"}},
      {"mixed, an empty line between", "ab\r\n\ncd\r", {"ab", "", "cd"}},
      {"last line without a line end", "ab\r\ncd", {"ab", "cd"}},
      {"byte 26 ends the file",
       "ab\r\ncd\x1a"
       "ef\r\n",
       {"ab", "cd"}},
      {"byte 26 first",
       "\x1a"
       "ab",
       {}},
      {"empty file", "", {}},
      {"a line longer than a block",
       std::string(TextFile::kBlock + 7, 'x') + "\r\ny",
       {std::string(TextFile::kBlock + 7, 'x'), "y"}},
      {"CR LF split across blocks",
       std::string(TextFile::kBlock - 1, 'x') + "\r\ny",
       {std::string(TextFile::kBlock - 1, 'x'), "y"}},
      {"a short last line behind a long one", std::string(300, 'x') + "\nab", {std::string(300, 'x'), "ab"}},
      {"CR LF split across small blocks", std::string(255, 'x') + "\r\ny\r\n", {std::string(255, 'x'), "y"}},
  };
  // With blocks of 256 the 255 letters put the CR at the end of the first block, and the line of
  // 300 spans two.
  for (const std::size_t block : {TextFile::kBlock, std::size_t{256}}) {
    for (const LineCase& c : cases) EXPECT_EQ(lines_of(c.bytes, block), c.lines) << c.what << ", block " << block;
  }
}

TEST(TextFile, BytesReadAsStoredAnd26AtThePhysicalEnd) {
  test_doubles::MemoryFolder folder;
  // The length is given because the text holds a zero byte, at which a plain literal would end: a,
  // CR, LF, 0, 26 and b make 6.
  folder.files["in"] = std::string(
      "a\r\n\0\x1a"
      "b",
      6);
  TextFile file;
  ASSERT_TRUE(file.open_for_reading(folder, "in"));
  std::string read;
  // Eight reads over six stored bytes: reading by bytes passes the stored 26 and still delivers
  // the b, and each read past the end gives 26 again.
  for (int i = 0; i < 8; ++i) read += static_cast<char>(file.read_byte());
  EXPECT_EQ(read, std::string("a\r\n\0\x1a"
                              "b\x1a\x1a",
                              8));
}

TEST(TextFile, WrittenBytesAndLinesArriveExactly) {
  test_doubles::MemoryFolder folder;
  folder.files["out"] = "old contents";
  TextFile file;
  file.create(folder, "out");
  file.write_line("ab");
  // Three blocks after a 4-byte line make the buffer overflow several times, never on a block
  // boundary of this loop. The values run through 0 to 255, so CR, LF and 26 are among them and
  // must be written untranslated.
  for (int i = 0; i < 3 * static_cast<int>(TextFile::kBlock); ++i) file.write_byte(static_cast<std::uint8_t>(i));
  file.close();
  std::string expected = "ab\r\n";
  for (int i = 0; i < 3 * static_cast<int>(TextFile::kBlock); ++i) expected += static_cast<char>(i);
  EXPECT_EQ(folder.files["out"], expected);
}

// The file system takes names of up to 255 bytes, each between slashes; a path of any length.
TEST(FileNames, EachNameAlongThePathFitsOrThePathNamesNoFile) {
  const std::string o = "\xc5\x91";  // ő, two bytes
  std::string letters;
  // 128 letters of two bytes make 256 bytes, one too many, although a count of characters would
  // let them pass. Without the first letter 254 bytes remain, which fit.
  for (int i = 0; i < 128; ++i) letters += o;
  const std::string n255(255, 'n');
  // The limit holds for each name and not for their sum: three names of 255 bytes with two slashes
  // make 767 bytes and fit. A name too long in the middle of a path fails like one at its end, and
  // empty names between slashes do no harm.
  const struct {
    std::string path;
    bool fits;
  } cases[] = {
      {n255, true},
      {n255 + "x", false},
      {n255 + "/" + n255 + "/" + n255, true},
      {"/" + n255 + "x/short", false},
      {"short/" + n255 + ".fhk", false},
      {letters.substr(2), true},
      {letters, false},
      {"", true},
      {"a//b/", true},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::names_fit(c.path), c.fits) << c.path.size() << " bytes";
}

// A scratch folder of the system, removed at the end.
class SystemFiles : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return scratch_.path(name); }
  std::string slurp(const std::string& name) const { return scratch_.read(name); }
  void spit(const std::string& name, const std::string& bytes) const { scratch_.write(name, bytes); }
  // Every name in the folder and its subfolders, hidden ones too.
  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
      all.insert(entry.path().lexically_relative(dir_).string());
    }
    return all;
  }

  // The exit status of a child that runs `body` against the console of a test.
  static int status_of(void (*body)(const std::string&), const std::string& arg) {
    // The child leaves by _exit, so it neither returns into the remaining tests nor runs the exit
    // handlers and output buffers it copied from the parent. The body is a plain function pointer,
    // so only lambdas without captures can be passed, and the name goes in as the argument.
    const pid_t pid = fork();
    if (pid == 0) {
      test_doubles::TestBackend backend;
      platform::Console console(backend);
      try {
        body(arg);
      } catch (const test_doubles::ProgramEnded& end) {
        _exit(end.status);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Must stay declared before dir_, whose initializer calls it; members are initialized in the
  // order of their declaration.
  testing_support::ScratchFolder scratch_{"files_test"};
  const std::string& dir_ = scratch_.path();
};

TEST_F(SystemFiles, OpeningForReadingFailsAsAResult) {
  platform::SystemFolder folder;
  TextFile file;
  EXPECT_FALSE(file.open_for_reading(folder, path("missing")));
  EXPECT_FALSE(file.open_for_reading(folder, dir_)) << "a directory";
  EXPECT_FALSE(file.open_for_reading(folder, "")) << "an empty name";
  // The three failed attempts must leave the object closed, not half open.
  EXPECT_FALSE(file.is_open());
}

TEST_F(SystemFiles, WriteThenReadBack) {
  platform::SystemFolder folder;
  TextFile file;
  file.create(folder, path("név with blank"));
  file.write_line("első");
  file.close();
  ASSERT_TRUE(file.open_for_reading(folder, path("név with blank")));
  EXPECT_EQ(file.read_line(), "első");
  EXPECT_TRUE(file.at_end());
}

// A long path with a short last name is written where it says, in place or whole; a last name
// that does not fit is refused with error 3, never cut into another file's name.
TEST_F(SystemFiles, ALongPathIsWrittenWholeAndALastNameTooLongIsErrorThree) {
  // Counted from the scratch folder, 247 letters and "/results" make 255 bytes. A path cut at that
  // length would therefore hit the file results, which has to stay "kept".
  const std::string long_folder = path(std::string(247, 'L'));
  std::filesystem::create_directories(long_folder + "/results-2024");
  spit(std::string(247, 'L') + "/results", "kept");
  platform::SystemFolder folder;
  for (const bool whole : {false, true}) {
    const std::string name = long_folder + "/results-2024/" + (whole ? "whole.svg" : "fib.csv");
    TextFile file;
    whole ? file.create_whole(folder, name) : file.create(folder, name);
    file.write("new");
    file.close();
    ASSERT_TRUE(file.open_for_reading(folder, name));
    EXPECT_EQ(file.read_line(), "new");
  }
  EXPECT_EQ(slurp(std::string(247, 'L') + "/results"), "kept");

  // This is the name that the one of 256 letters below would become if it were cut by one byte, so
  // its contents must survive.
  spit(std::string(255, 'h'), "a 255-byte name");
  void (*const creates[])(const std::string&) = {[](const std::string& name) {
                                                   platform::SystemFolder system;
                                                   TextFile(256).create(system, name);
                                                 },
                                                 [](const std::string& name) {
                                                   platform::SystemFolder system;
                                                   TextFile(256).create_whole(system, name);
                                                 }};
  // Both names are 256 bytes long: 256 letters, and 252 letters with a 4-byte extension.
  for (const std::string& name : {path(std::string(256, 'h')), path(std::string(252, 'h') + ".fhk")}) {
    for (const auto create : creates) EXPECT_EQ(status_of(create, name), platform::stop_number::kPathNotFound);
    TextFile file;
    EXPECT_FALSE(file.open_for_reading(folder, name));
  }
  EXPECT_EQ(slurp(std::string(255, 'h')), "a 255-byte name");
  const std::string l(247, 'L');
  // The full listing shows that the refused names left neither a shortened file nor a temporary.
  EXPECT_EQ(names(), (std::set<std::string>{l, l + "/results", l + "/results-2024", l + "/results-2024/fib.csv",
                                            l + "/results-2024/whole.svg", std::string(255, 'h')}));
}

TEST_F(SystemFiles, AWholeFileTakesItsNameOnlyOnceClosed) {
  spit("out", "old");
  chmod(path("out").c_str(), 0640);
  // A second name for the same inode tells replacing from overwriting: if the old file were
  // written in place, "other" would change with it.
  ASSERT_EQ(link(path("out").c_str(), path("other").c_str()), 0);
  // Three blocks are more than the buffer holds, so bytes reach the disk well before the close.
  const std::string bytes(3 * TextFile::kBlock, 'n');
  platform::SystemFolder folder;
  {
    TextFile abandoned;
    // Left to its destructor without a close, which must drop the new bytes and leave the old file
    // under its name.
    abandoned.create_whole(folder, path("out"));
    abandoned.write(bytes);
    abandoned.flush();
    EXPECT_EQ(names().size(), testing_support::makes_unnamed_files(dir_) ? 2u : 3u)
        << "a temporary beside the output, with a name only where the file system has no unnamed files";
  }
  EXPECT_EQ(slurp("out"), "old") << "a file never closed takes no name";
  EXPECT_EQ(names(), (std::set<std::string>{"out", "other"})) << "and is removed";

  TextFile file;
  file.create_whole(folder, path("out"));
  file.write(bytes);
  file.flush();
  EXPECT_EQ(slurp("out"), "old") << "until the close";
  file.close();
  EXPECT_EQ(slurp("out"), bytes);
  struct stat info {};
  ASSERT_EQ(stat(path("out").c_str(), &info), 0);
  // The 0640 set at the start has to be carried over to the new file, which would otherwise get
  // the permissions of a fresh one.
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file's permissions stay";
  EXPECT_EQ(slurp("other"), "old") << "another name of the old file keeps it";
  EXPECT_EQ(names(), (std::set<std::string>{"out", "other"}));
}

// From its first commit a whole file is the named file, written where it stands: a write that
// then fails (here beyond the size limit) cuts it back to what the last commit held.
TEST_F(SystemFiles, ACommittedWholeFileKeepsItsLastCommitWhenAWriteFails) {
  // The limit is 10 bytes and each row has 7. The first commit fits; the second would need 14, so
  // it fails after at most 3 more bytes, and the file has to be cut back to 7.
  spit("out", "old");
  const auto write_beyond_the_limit = [](const std::string& name) {
    // By default this signal would kill the child at the limit. When it is ignored, the write
    // fails with an error instead, and the program can stop with its own number.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    platform::SystemFolder folder;
    TextFile file(256);
    file.create_whole(folder, name);
    file.write("row 1\r\n");
    file.commit();
    file.write("row 2\r\n");
    file.commit();
  };
  EXPECT_EQ(status_of(write_beyond_the_limit, path("out")), platform::stop_number::kWriteError);
  EXPECT_EQ(slurp("out"), "row 1\r\n");
  EXPECT_EQ(names(), std::set<std::string>{"out"});
}

// A symbolic link is followed: the file it leads to gets the new bytes, the link stays.
TEST_F(SystemFiles, AWholeFileThroughASymbolicLinkReplacesWhatTheLinkLeadsTo) {
  // link2 leads to link and that to sub/target, so two links have to be followed; dangling leads
  // to a file that does not exist yet and must be made in sub.
  std::filesystem::create_directory(path("sub"));
  spit("sub/target", "old");
  ASSERT_EQ(symlink("sub/target", path("link").c_str()), 0);
  ASSERT_EQ(symlink("link", path("link2").c_str()), 0);
  ASSERT_EQ(symlink("sub/new", path("dangling").c_str()), 0);
  platform::SystemFolder folder;
  for (const char* name : {"link2", "dangling"}) {
    TextFile file;
    file.create_whole(folder, path(name));
    // Each file gets the name it was written through, which shows below which link led where.
    file.write(name);
    file.close();
  }
  EXPECT_EQ(slurp("sub/target"), "link2");
  EXPECT_EQ(slurp("sub/new"), "dangling");
  EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
  EXPECT_TRUE(std::filesystem::is_symlink(path("link2")));
  EXPECT_TRUE(std::filesystem::is_symlink(path("dangling")));
  EXPECT_EQ(names(), (std::set<std::string>{"sub", "sub/target", "sub/new", "link", "link2", "dangling"}));
}

// A named temporary is removed from the folder it was made in, also when that folder has been
// moved and another of its old name made meanwhile.
TEST_F(SystemFiles, AHeldTemporaryIsRemovedFromItsFolderMovedMeanwhile) {
  std::filesystem::create_directory(path("d"));
  spit("d/.out.tmp", "cut");
  // The descriptor stands for the folder itself and stays with it through the rename, while the
  // path "d" will soon mean another folder.
  const int folder = open(path("d").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  int slot = -1;
  ASSERT_TRUE(platform::unfinished_files::hold(folder, ".out.tmp", slot));
  std::filesystem::rename(path("d"), path("d.old"));
  std::filesystem::create_directory(path("d"));
  // A decoy under the old path: removal by path would delete this file and leave the real
  // temporary in d.old.
  spit("d/.out.tmp", "another file of that name");
  platform::unfinished_files::remove_all();
  close(folder);
  // d.old is listed without contents, so the held temporary is gone, and the decoy is still there.
  EXPECT_EQ(names(), (std::set<std::string>{"d", "d/.out.tmp", "d.old"}));
}

TEST_F(SystemFiles, TheSameFileIsFoundByDeviceAndInodeWhateverItsName) {
  spit("file", "x");
  // Equal bytes in a file of its own, so a comparison of contents would wrongly call it the same.
  spit("twin", "x");
  ASSERT_EQ(link(path("file").c_str(), path("hard").c_str()), 0);
  ASSERT_EQ(symlink("file", path("soft").c_str()), 0);
  const struct {
    std::string name;
    bool same;
  } cases[] = {
      {path("file"), true}, {dir_ + "/./file", true}, {path("hard"), true},
      {path("soft"), true}, {path("twin"), false},    {path("missing"), false},
  };
  const int fd = open(path("file").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Each name is checked against the path and against an open descriptor, and both forms must give
  // the same answer. A missing file equals nothing and is not an error.
  for (const auto& c : cases) {
    EXPECT_EQ(platform::same_file(c.name, path("file")), c.same) << c.name;
    EXPECT_EQ(platform::same_file(c.name, fd), c.same) << c.name << " against a descriptor";
  }
  close(fd);
  EXPECT_FALSE(platform::same_file(path("file"), -1)) << "a descriptor not open";
  const int device = open("/dev/null", O_RDONLY);
  ASSERT_GE(device, 0);
  EXPECT_FALSE(platform::same_file("/dev/null", device)) << "a device read holds nothing to lose";
  close(device);
}

TEST_F(SystemFiles, FailedCreateAndWriteAreErrorStopsWithTheirNumber) {
  mkdir(path("dir").c_str(), 0755);
  // Four blocks are written so that a device which opens without trouble fails once the buffer
  // goes out. The other two names already fail in create, each with its own number.
  auto create = [](const std::string& name) {
    platform::SystemFolder folder;
    TextFile file;
    file.create(folder, name);
    for (int i = 0; i < 4 * static_cast<int>(TextFile::kBlock); ++i) file.write_byte('x');
    file.close();
  };
  EXPECT_EQ(status_of(create, path("dir")), platform::stop_number::kAccessDenied) << "the name of a directory";
  EXPECT_EQ(status_of(create, path("none/out")), platform::stop_number::kPathNotFound) << "a missing folder";
  ASSERT_EQ(symlink("/dev/full", path("full").c_str()), 0);
  EXPECT_EQ(status_of(create, path("full")), platform::stop_number::kWriteError) << "a full device";
}

TEST(TextFile, AFailedWriteLeavesNoFileLookingComplete) {
  test_doubles::MemoryFolder folder;
  folder.fill_disk_after(10);
  test_doubles::TestBackend backend;
  platform::Console console(backend);
  TextFile file;
  file.create(folder, "out");
  // The 20 bytes exceed the room of 10, but they wait in the buffer, so the failure comes at the
  // close. That is why this write can stand outside the try.
  file.write(std::string(20, 'x'));
  try {
    file.close();
    FAIL() << "the write did not stop the program";
  } catch (const test_doubles::ProgramEnded& end) {
    EXPECT_EQ(end.status, platform::stop_number::kWriteError);
  }
  // Uses count because indexing the map would itself add an empty entry under that name.
  EXPECT_EQ(folder.files.count("out"), 0U);
}

}  // namespace
