// The four file programs against what a folder can do to them: inputs that do not open,
// outputs that cannot be made or written, odd names, an input that grows while it is read.
// A name that does not open brings the prompt back; any other failure is an error stop whose
// number is the exit status; nothing failed is started or left looking complete, and no input
// is ever changed.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../support/unnamed_files.h"
#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct FileProgram {
  const char* name;
  const char* prompt;
  const char* output_ending;  // empty for a lister
  const char* lister_title;   // what the started or run lister shows first
  const char* keys_to_list;   // after the name: what takes the program through its listing
};

const FileProgram kRunpack{"Runpack", "A tömörítendő fájl (Proba):", ".fhk", "Futamhossz-kódolt fájl-listázás", "xxxN"};
const FileProgram kLeafmake{"Leafmake", "Listázandó fájl (Proba):", ".page", "Fájl-listázás", "xx"};
const FileProgram kRunview{"Runview", "Listázandó fájl (_.fhk):", "", "Futamhossz-kódolt fájl-listázás", "N"};
const FileProgram kLeafview{"Leafview", "Listázandó fájl (_.page):", "", "Fájl-listázás", ""};
const FileProgram kConverters[] = {kRunpack, kLeafmake};
const FileProgram kAll[] = {kRunpack, kLeafmake, kRunview, kLeafview};

// The process has a file open in `folder` other than the input and the old output: the
// output being written, named or not (an unnamed one shows as "folder/#INODE (deleted)"). The
// old output is open a moment while its name is judged, before the new one exists.
bool writes_in(pid_t pid, const std::string& folder, const std::set<std::string>& input_and_output) {
  std::error_code ignored;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
    const std::string target = fs::read_symlink(fd.path(), ignored).string();
    if (target.starts_with(folder + "/") && !input_and_output.contains(target)) return true;
  }
  return false;
}

constexpr char kText[] = "Első sor, árvíztűrő tükörfúrógép.\r\nMásodik sor\r\n";
// Enough keys for every page wait of the listings here, and the converters' last wait.
const std::string kManyKeys(1000, ' ');

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The N of "Runtime error N at $...", -1 when there is none.
int error_number(const std::string& out) {
  const auto at = out.find("Runtime error ");
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 14);
}

class FileFaults : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return scratch_.path(name); }
  void spit(const std::string& path, const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

  // The folder's files (symbolic links as themselves) and their bytes.
  std::map<std::string, std::string> folder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename();
      files[name] = entry.is_symlink()     ? "-> " + fs::read_symlink(entry.path()).string()
                    : entry.is_directory() ? "<dir>"
                                           : slurp(entry.path());
    }
    return files;
  }

  // The folder's names alone (or a subfolder's): a FIFO in it is never read.
  std::set<std::string> names(const std::string& sub = "") const {
    std::set<std::string> all;
    for (const auto& entry : fs::directory_iterator(sub.empty() ? dir_ : path(sub)))
      all.insert(entry.path().filename());
    return all;
  }

  // What the converter writes for `text`: the keys end at the wait after the conversion.
  std::string complete_output(const FileProgram& p, const std::string& text) const {
    spit(path("ref"), text);
    EXPECT_EQ(run(p, p.name == std::string("Runpack") ? "ref\nx" : "ref\n").status, 100);
    std::string bytes = slurp(path(std::string("ref") + p.output_ending));
    fs::remove(path("ref"));
    fs::remove(path(std::string("ref") + p.output_ending));
    return bytes;
  }

  e2e::PipedResult run(const FileProgram& p, const std::string& keys, std::vector<std::string> arguments = {},
                       std::vector<std::string> prefix = {}) const {
    e2e::PipedRun r;
    r.argv = std::move(prefix);
    r.argv.push_back(e2e::program(p.name));
    r.argv.insert(r.argv.end(), arguments.begin(), arguments.end());
    r.input = keys;
    r.folder = dir_;
    return e2e::run_piped(r);
  }

  // The name does not open: the prompt comes back, and once the keys are gone the program
  // stops with the end-of-input error; nothing is made or started, nothing changes.
  void expect_asked_again(const FileProgram& p, const e2e::PipedResult& r, std::size_t prompts,
                          const std::map<std::string, std::string>& before) const {
    ASSERT_TRUE(r.exited) << p.name;
    EXPECT_EQ(r.status, 100) << p.name << "\n" << r.out;
    EXPECT_EQ(error_number(r.out), 100) << p.name;
    EXPECT_EQ(count(r.out, p.prompt), prompts) << p.name << "\n" << r.out;
    EXPECT_NE(r.out.find("A billentyűzetbemenet véget ért."), std::string::npos) << "one line says why";
    if (*p.output_ending != '\0') {
      EXPECT_EQ(count(r.out, p.lister_title), 0u) << p.name << ": nothing started";
    }
    EXPECT_EQ(folder(), before) << p.name << ": nothing made, nothing changed";
  }

  // A stop whose number is the exit status; the lister not started; the input as it was and no
  // output that looks complete.
  void expect_error_stop(const FileProgram& p, const e2e::PipedResult& r, int number,
                         const std::map<std::string, std::string>& before, const std::string& output) const {
    ASSERT_TRUE(r.exited) << p.name;
    EXPECT_EQ(error_number(r.out), number) << p.name << "\n" << r.out;
    EXPECT_EQ(r.status, number) << p.name;
    EXPECT_EQ(count(r.out, p.lister_title), 0u) << p.name << ": nothing started after a failure";
    auto after = folder();
    for (const auto& [name, bytes] : before) {
      if (name != output) {
        EXPECT_EQ(after[name], bytes) << p.name << ": " << name << " unchanged";
      }
    }
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path(output)))) << p.name << ": no output left";
  }

  testing_support::ScratchFolder scratch_{"file_faults"};
  const std::string& dir_ = scratch_.path();
};

TEST_F(FileFaults, AMissingInputADirectoryAndANameTooLongBringThePromptBack) {
  fs::create_directory(path("mappa"));
  for (const FileProgram& p : kAll) {
    for (const std::string& name : {std::string("nincs"), std::string("mappa"), std::string(300, 'n')}) {
      const auto before = folder();
      expect_asked_again(p, run(p, name + "\n"), 2, before);
      if (*p.output_ending == '\0') {
        expect_asked_again(p, run(p, "", {name}), 1, before);
      }
    }
  }
}

TEST_F(FileFaults, AnInputWithoutReadPermissionBringsThePromptBack) {
  std::vector<std::string> as_nobody;
  if (getuid() == 0) {
    as_nobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    e2e::PipedRun probe;
    probe.argv = as_nobody;
    probe.argv.push_back(e2e::program("Runview"));
    probe.argv.push_back("--version");
    if (!fs::exists(as_nobody[0]) || e2e::run_piped(probe).status != 0) {
      GTEST_SKIP() << "only root here, and the programs cannot be run as nobody (setpriv, or the folder of the "
                      "programs closed to other users): root reads every file";
    }
  }
  spit(path("zart"), kText);
  fs::permissions(path("zart"), fs::perms::none);
  fs::permissions(dir_, fs::perms::all);
  for (const FileProgram& p : kAll) {
    const auto before = folder();
    expect_asked_again(p, run(p, "zart\n", {}, as_nobody), 2, before);
  }
}

TEST_F(FileFaults, AnOutputThatCannotBeMadeOrWrittenIsAnErrorStopAndNothingIsStarted) {
  struct Output {
    const char* what;
    void (*make)(const std::string& path);
    int number;
  };
  const Output outputs[] = {
      {"a directory", [](const std::string& p) { fs::create_directory(p); }, 5},
      {"a link into a missing folder", [](const std::string& p) { fs::create_symlink("/nincs/mappa/f", p); }, 3},
      {"a full device", [](const std::string& p) { fs::create_symlink("/dev/full", p); }, 101},
  };
  spit(path("be"), kText);
  for (const FileProgram& p : kConverters) {
    for (const Output& o : outputs) {
      SCOPED_TRACE(std::string(p.name) + ", the output " + o.what);
      const std::string output = std::string("be") + p.output_ending;
      o.make(path(output));
      const auto before = folder();
      expect_error_stop(p, run(p, "be\n" + kManyKeys), o.number, before, output);
      fs::remove_all(path(output));
    }
  }
}

// Names no shell may see: blanks, quotes, ;, $( ), Hungarian letters; each converter hands
// its output's name to its lister whole, which lists it without asking.
TEST_F(FileFaults, NamesWithAnyCharactersReachTheFileAndTheListerWhole) {
  const std::string names[] = {"két szó",        "\"idéző\" 'jel'", "a;touch pwned",
                               "$(touch pwned)", "`touch pwned`",   "árvíztűrő tükörfúrógép"};
  for (const FileProgram& p : kConverters) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(p.name) + " on " + name);
      spit(path(name), kText);
      const auto r = run(p, name + "\n" + p.keys_to_list + kManyKeys);
      ASSERT_TRUE(r.exited);
      EXPECT_EQ(r.status, 0) << r.out;
      const std::string output = name + p.output_ending;
      EXPECT_TRUE(fs::is_regular_file(path(output)));
      EXPECT_NE(r.out.find("\"" + output + "\"-listázás -- 1"), std::string::npos) << r.out;
      EXPECT_EQ(count(r.out, "Listázandó fájl (_."), 0u) << "the lister got the name whole";
      EXPECT_EQ(slurp(path(name)), kText);
      EXPECT_FALSE(fs::exists(path("pwned"))) << "no shell saw the name";
      fs::remove(path(name));
      fs::remove(path(output));
    }
  }
}

// A name is the file it names: one with a line end, a long path whose first 255 characters
// name another file, given or typed; a last name too long for the file system opens nothing
// and is asked for.
TEST_F(FileFaults, TheListersOpenANameWithALineEndOrALongPathWhole) {
  const struct {
    FileProgram p;
    std::string ending, text;
  } listers[] = {{kRunview, ".fhk", std::string("\0AB\r\n", 5)}, {kLeafview, ".page", "AB\r\n"}};
  const std::string long_folder(247, 'L');
  fs::create_directories(path(long_folder + "/results-2024"));
  spit(path(long_folder + "/results"), "XY\r\n");
  for (const auto& [p, ending, text] : listers) {
    const std::string in_long_folder = long_folder + "/results-2024/x" + ending;
    spit(path("sor\nvég" + ending), text);
    spit(path(in_long_folder), text);
    for (const std::string& name : {"sor\nvég" + ending, in_long_folder}) {
      const auto before = folder();
      const auto r = run(p, p.keys_to_list, {name});
      ASSERT_TRUE(r.exited);
      EXPECT_EQ(r.status, 0) << p.name << "\n" << r.out;
      EXPECT_EQ(count(r.out, p.prompt), 0u) << p.name << ": listed without asking";
      EXPECT_NE(r.out.find("  1|AB"), std::string::npos) << p.name << "\n" << r.out;
      EXPECT_EQ(folder(), before);
    }
    // Typed at the prompt, the long path is read whole too.
    const auto typed = run(p, in_long_folder + "\n" + p.keys_to_list);
    ASSERT_TRUE(typed.exited);
    EXPECT_EQ(typed.status, 0) << p.name << "\n" << typed.out;
    EXPECT_NE(typed.out.find("  1|AB"), std::string::npos) << p.name << ", typed\n" << typed.out;
    const std::string too_long(300, 'h');
    spit(path(too_long.substr(0, 255)), text);
    const auto before = folder();
    expect_asked_again(p, run(p, "", {too_long + ending}), 1, before);
  }
}

// An input name that fits, but not with the output's ending appended: the output is refused
// with error 3, never cut into the input's name or another file's.
TEST_F(FileFaults, AnOutputNameTooLongIsErrorThreeAndNoFileIsCutToFit) {
  for (const FileProgram& p : kConverters) {
    for (const std::size_t length : {std::size_t{252}, std::size_t{255}}) {
      SCOPED_TRACE(std::string(p.name) + ", " + std::to_string(length));
      const std::string name(length, 'h'), cut = (name + p.output_ending).substr(0, 255);
      spit(path(name), kText);
      spit(path(cut), "megmarad");
      const auto before = folder();
      const auto r = run(p, name + "\n" + kManyKeys);
      ASSERT_TRUE(r.exited);
      EXPECT_EQ(r.status, 3) << r.out;
      EXPECT_EQ(error_number(r.out), 3) << r.out;
      EXPECT_EQ(count(r.out, p.prompt), 1u) << "refused, not asked again";
      EXPECT_EQ(count(r.out, p.lister_title), 0u) << "nothing started";
      EXPECT_EQ(folder(), before);
      fs::remove(path(name));
      fs::remove(path(cut));
    }
  }
}

// The output by another name of the input, or of the file or pipe the keys come from, or what
// the program's own standard output or error writes to (which the lister, writing there, would
// read back): each is refused, so the name is asked again, as for an output that is the input.
TEST_F(FileFaults, AnOutputThatIsAFileTheConverterReadsOrWritesBringsThePromptBack) {
  const struct {
    const char* what;
    void (*make)(const std::string& dir, const std::string& output);
    std::string redirection;  // the shell's for the converter, "$1" being the output
  } cases[] = {
      {"a symbolic link to the input", [](const std::string&, const std::string& o) { fs::create_symlink("be", o); },
       ""},
      {"a link by a longer path",
       [](const std::string& d, const std::string& o) { fs::create_symlink(d + "/./be", o); }, ""},
      {"a hard link to the input",
       [](const std::string& d, const std::string& o) { fs::create_hard_link(d + "/be", o); }, ""},
      {"the file of the keys", [](const std::string&, const std::string& o) { std::ofstream(o) << "be\n"; },
       "< \"$1\""},
      {"a link to /dev/stdout, standard output a pipe",
       [](const std::string&, const std::string& o) { fs::create_symlink("/dev/stdout", o); }, ""},
      {"a link to /proc/self/fd/2, standard error a pipe",
       [](const std::string&, const std::string& o) { fs::create_symlink("/proc/self/fd/2", o); }, ""},
      {"a link to /proc/self/fd/0, the keys a pipe",
       [](const std::string&, const std::string& o) { fs::create_symlink("/proc/self/fd/0", o); }, ""},
      {"a link to /dev/stdin, the keys a pipe",
       [](const std::string&, const std::string& o) { fs::create_symlink("/dev/stdin", o); }, ""},
      {"a link to /dev/stdout, standard output a file",
       [](const std::string&, const std::string& o) { fs::create_symlink("/dev/stdout", o); }, "> shown/out"},
  };
  fs::create_directory(path("shown"));
  for (const FileProgram& p : kConverters) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(p.name) + ", the output " + c.what);
      spit(path("be"), kText);
      const std::string output = std::string("be") + p.output_ending;
      c.make(dir_, path(output));
      const auto before = folder();
      const bool keys_from_output = c.redirection.starts_with("<");
      auto r = c.redirection.empty() ? run(p, "be\n")
                                     : run(p, keys_from_output ? "" : "be\n", {output},
                                           {"/bin/sh", "-c", "exec \"$0\" " + c.redirection});
      if (c.redirection.starts_with(">")) r.out = slurp(path("shown/out"));
      expect_asked_again(p, r, 2, before);
      fs::remove(path(output));
    }
  }
}

// A link as the output is followed once, when the output is made: what it leads to, a file or
// a name not made yet, gets the complete output, and the lister lists it through the link.
TEST_F(FileFaults, AnOutputThroughALinkReplacesWhatTheLinkLeadsTo) {
  fs::create_directory(path("sub"));
  spit(path("be"), kText);
  for (const FileProgram& p : kConverters) {
    const std::string output = std::string("be") + p.output_ending;
    const std::string complete = complete_output(p, kText);
    for (const bool dangling : {true, false}) {
      SCOPED_TRACE(std::string(p.name) + (dangling ? ", a dangling link" : ", a link to a file"));
      if (!dangling) spit(path("sub/real"), "old");
      fs::create_symlink("sub/real", path(output));
      const auto r = run(p, "be\n" + std::string(p.keys_to_list) + kManyKeys);
      ASSERT_TRUE(r.exited);
      EXPECT_EQ(r.status, 0) << r.out;
      EXPECT_NE(r.out.find("\"" + output + "\"-listázás -- 1"), std::string::npos) << r.out;
      EXPECT_EQ(slurp(path("sub/real")), complete);
      EXPECT_EQ(fs::read_symlink(path(output)), "sub/real") << "the link stays";
      EXPECT_EQ(names("sub"), std::set<std::string>{"real"}) << "no temporary";
      fs::remove(path(output));
      fs::remove(path("sub/real"));
    }
  }
}

// A replaced output keeps its owner and group where the converter may give them, and its mode:
// as root both, as another user the group where the user belongs to it.
TEST_F(FileFaults, AReplacedOutputKeepsItsOwnerGroupAndMode) {
  if (getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const std::vector<std::string> nobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534"};
  const struct {
    const char* who;
    std::vector<std::string> prefix;
    uid_t old_owner, new_owner;
    gid_t old_group, new_group;
    mode_t mode;
  } cases[] = {
      {"root", {}, 65534, 65534, 65534, 65534, 0600},
      {"a member of the file's group", {nobody[0], nobody[1], nobody[2], "--groups=100"}, 0, 65534, 100, 100, 0664},
      {"a user outside the file's group",
       {nobody[0], nobody[1], nobody[2], "--clear-groups"},
       0,
       65534,
       100,
       65534,
       0646},
  };
  spit(path("be"), kText);
  fs::permissions(dir_, fs::perms::all);
  for (const FileProgram& p : kConverters) {
    const std::string output = std::string("be") + p.output_ending;
    const std::string complete = complete_output(p, kText);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(p.name) + " run by " + c.who);
      if (!c.prefix.empty() && run(kRunview, "", {"--version"}, c.prefix).status != 0) {
        GTEST_SKIP() << "the programs cannot be run as nobody here (setpriv, or their folder closed to others)";
      }
      spit(path(output), "old");
      ASSERT_EQ(chown(path(output).c_str(), c.old_owner, c.old_group), 0);
      ASSERT_EQ(chmod(path(output).c_str(), c.mode), 0);
      const auto r = run(p, std::string("be\n") + p.keys_to_list + kManyKeys, {}, c.prefix);
      EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
      EXPECT_EQ(slurp(path(output)), complete);
      struct stat info {};
      ASSERT_EQ(stat(path(output).c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, c.new_owner);
      EXPECT_EQ(info.st_gid, c.new_group);
      EXPECT_EQ(info.st_mode & 07777, c.mode);
      fs::remove(path(output));
    }
  }
}

// Whatever ends a conversion, the output's name holds the complete new file or what it held
// before, and no temporary file stays.
TEST_F(FileFaults, AConversionCutShortLeavesTheOldOutputAndNoTemporaryFile) {
  const std::vector<std::string> size_limit = {"/bin/sh", "-c", "ulimit -f 1; exec \"$0\""};
  const struct {
    const char* what;
    FileProgram p;
    std::vector<std::string> prefix;
    std::string keys;
    int status;
    bool complete;
  } cases[] = {
      {"the keys end before the coding", kRunpack, {}, "be\n", 100, false},
      {"the keys end right after the coding", kRunpack, {}, "be\nx", 100, true},
      {"the keys end right after the reflow", kLeafmake, {}, "be\n", 100, true},
      {"a write beyond the file-size limit", kRunpack, size_limit, "be\n" + kManyKeys, 101, false},
      {"a write beyond the file-size limit", kLeafmake, size_limit, "be\n" + kManyKeys, 101, false},
  };
  std::string text;
  for (int i = 0; i < 3000; ++i) text += kText;
  for (const auto& c : cases) {
    const std::string output = std::string("be") + c.p.output_ending;
    const std::string complete = complete_output(c.p, text);
    for (const bool old : {false, true}) {
      SCOPED_TRACE(std::string(c.p.name) + ": " + c.what + (old ? ", an old output there" : ""));
      spit(path("be"), text);
      if (old) spit(path(output), "old");
      const auto r = run(c.p, c.keys, {}, c.prefix);
      ASSERT_TRUE(r.exited);
      EXPECT_EQ(r.status, c.status) << r.out.substr(0, 2000);
      EXPECT_EQ(error_number(r.out), c.status);
      std::map<std::string, std::string> expected = {{"be", text}};
      if (c.complete || old) expected[output] = c.complete ? complete : "old";
      EXPECT_EQ(folder(), expected);
      fs::remove(path(output));
    }
  }
}

// The same for Ctrl-C and SIGTERM on a terminal, while the input (a FIFO) still comes and once
// it is all converted.
TEST_F(FileFaults, CtrlCOrSigtermDuringOrAfterAConversionLeavesTheOldOrTheCompleteOutput) {
  const std::string text(30000, 'a');  // fits the FIFO's buffer
  for (const FileProgram& p : kConverters) {
    const std::string output = std::string("be") + p.output_ending;
    const std::string complete = complete_output(p, text);
    for (const bool sigterm : {false, true}) {
      for (const bool finished : {false, true}) {
        for (const bool old : {false, true}) {
          SCOPED_TRACE(std::string(p.name) + (sigterm ? ", SIGTERM" : ", Ctrl-C") +
                       (finished ? " after the conversion" : " during it") + (old ? ", an old output there" : ""));
          ASSERT_EQ(mkfifo(path("be").c_str(), 0600), 0);
          const int fifo = open(path("be").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);  // a writer there from the start
          ASSERT_GE(fifo, 0);
          if (old) spit(path(output), "old");
          e2e::PtySession s({e2e::program(p.name)}, {}, dir_);
          ASSERT_TRUE(s.wait_for_text(p.prompt, std::chrono::seconds(20)));
          s.send(p.name == std::string("Runpack") ? "be\rx" : "be\r");  // Runpack waits a key before it codes
          ASSERT_EQ(write(fifo, text.data(), text.size()), static_cast<ssize_t>(text.size()));
          const auto writing = [&] { return writes_in(s.pid(), dir_, {path("be"), path(output)}); };
          ASSERT_TRUE(s.wait_for(writing, std::chrono::seconds(20))) << "the conversion goes on";
          if (finished) {
            close(fifo);
            ASSERT_TRUE(s.wait_for([&] { return slurp(path(output)) == complete; }, std::chrono::seconds(20)));
          }
          if (sigterm) {
            kill(s.pid(), SIGTERM);
          } else {
            s.send("\x03");
          }
          const auto end = s.wait_exit(std::chrono::seconds(20));
          if (!finished) close(fifo);
          ASSERT_TRUE(end.exited);
          EXPECT_EQ(end.status, sigterm ? -1 : 130);
          const std::string left = finished ? complete : old ? "old" : "";
          const std::set<std::string> expected =
              left.empty() ? std::set<std::string>{"be"} : std::set<std::string>{"be", output};
          EXPECT_EQ(names(), expected);
          EXPECT_EQ(slurp(path(output)), left);
          fs::remove(path("be"));
          fs::remove(path(output));
        }
      }
    }
  }
}

// The output's folder moved away during a conversion, and a new one of its name made: the
// output is finished or dropped in the folder the converter made it in, and neither folder
// keeps a temporary. A SIGKILL, which no handler sees, leaves none either where the file
// system makes unnamed files.
TEST_F(FileFaults, AConversionWhoseFolderMovesOrThatIsKilledLeavesNoTemporary) {
  enum class End { finished, sigterm, sigkill };
  const struct {
    const char* what;
    bool move;
    End end;
  } cases[] = {
      {"the folder moved, then the conversion finished", true, End::finished},
      {"the folder moved, then SIGTERM", true, End::sigterm},
      {"SIGKILL", false, End::sigkill},
  };
  const std::string text(30000, 'a');  // fits the FIFO's buffer
  for (const FileProgram& p : kConverters) {
    const std::string output = std::string("be") + p.output_ending;
    const std::string complete = complete_output(p, text);
    for (const auto& c : cases) {
      for (const bool old : {false, true}) {
        SCOPED_TRACE(std::string(p.name) + ", " + c.what + (old ? ", an old output there" : ""));
        if (c.end == End::sigkill && !testing_support::makes_unnamed_files(dir_)) {
          GTEST_SKIP() << "this file system makes no unnamed files: a named temporary outlives a SIGKILL";
        }
        fs::create_directory(path("d"));
        ASSERT_EQ(mkfifo(path("d/be").c_str(), 0600), 0);
        const int fifo = open(path("d/be").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fifo, 0);
        if (old) spit(path("d/" + output), "old");
        e2e::PtySession s({e2e::program(p.name)}, {}, dir_);
        ASSERT_TRUE(s.wait_for_text(p.prompt, std::chrono::seconds(20)));
        s.send(p.name == std::string("Runpack") ? "d/be\rx" : "d/be\r");
        ASSERT_EQ(write(fifo, text.data(), text.size() / 2), static_cast<ssize_t>(text.size() / 2));
        ASSERT_TRUE(s.wait_for(
            [&] {
              return writes_in(s.pid(), path("d"), {path("d/be"), path("d/" + output)});
            },
            std::chrono::seconds(20)));
        const std::string made_in = c.move ? "d.old" : "d";
        if (c.move) {
          fs::rename(path("d"), path("d.old"));
          fs::create_directory(path("d"));
        }
        std::set<std::string> left = {"be"};
        if (old) left.insert(output);
        if (c.end == End::finished) {
          const std::string rest = text.substr(text.size() / 2);
          ASSERT_EQ(write(fifo, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
          close(fifo);
          ASSERT_TRUE(
              s.wait_for([&] { return slurp(path(made_in + "/" + output)) == complete; }, std::chrono::seconds(20)));
          left.insert(output);
          EXPECT_EQ(names(made_in), left);
          s.send("\x03");
        } else {
          kill(s.pid(), c.end == End::sigterm ? SIGTERM : SIGKILL);
        }
        const auto end = s.wait_exit(std::chrono::seconds(20));
        if (c.end != End::finished) close(fifo);
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(names(made_in), left);
        if (c.move) {
          EXPECT_EQ(names("d"), std::set<std::string>{});
        }
        if (old && c.end != End::finished) {
          EXPECT_EQ(slurp(path(made_in + "/" + output)), "old");
        }
        fs::remove_all(path("d"));
        fs::remove_all(path("d.old"));
      }
    }
  }
}

TEST_F(FileFaults, AFifoOutputWithoutAReaderIsAnErrorStopAtOnce) {
  spit(path("be"), kText);
  for (const FileProgram& p : kConverters) {
    const std::string output = std::string("be") + p.output_ending;
    ASSERT_EQ(mkfifo(path(output).c_str(), 0600), 0);
    // An open that waited for a reader would wait past the run's timeout, however busy the machine.
    const auto r = run(p, "be\n" + kManyKeys);
    ASSERT_TRUE(r.exited) << p.name << ": no hang";
    EXPECT_EQ(r.status, 5) << p.name;
    EXPECT_EQ(error_number(r.out), 5) << p.name;
    EXPECT_EQ(names(), (std::set<std::string>{"be", output})) << "the FIFO stays";
    fs::remove(path(output));
  }
}

// A CR LF is one line end also when the CR is the converter's last key: the lister gets no
// key of it, so its mode prompt comes once.
TEST_F(FileFaults, ALineEndTypedAsTheLastKeyBeforeTheListerIsOneKey) {
  spit(path("be"), kText);
  for (const std::string ending : {"\r\n", "\n", "\r"}) {
    const auto r = run(kRunpack, "be" + ending + "ab" + ending + "Nx" + kManyKeys);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.out, "Listázás-mód"), 1u) << r.out;
  }
}

// And when the CR is the lister's last key: the converter's last key wait gets no key of it,
// so it takes the next key, and what follows is left to the next program of the script.
TEST_F(FileFaults, ALineEndTypedAsTheListersLastKeyIsOneKey) {
  std::string two_pages;  // 19 lines a page: one page key
  for (int i = 0; i < 30; ++i) two_pages += "sor\r\n";
  spit(path("be"), two_pages);
  for (const std::string ending : {"\r\n", "\n", "\r"}) {
    e2e::PipedRun script;
    script.argv = {"/bin/sh", "-c", "\"$0\" >/dev/null; cat", e2e::program("Runpack")};
    script.folder = dir_;
    script.input = "be\nxxxk" + ending + "Zrest";
    const e2e::PipedResult r = e2e::run_piped(script);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "rest") << "after " << testing::PrintToString(ending);
  }
}

// The input grows while it is read: each converter ends normally with an output that holds
// a beginning of what the input finally holds, at least what it held at the start.
TEST_F(FileFaults, AnInputThatGrowsWhileItIsReadGivesABeginningOfIt) {
  std::string line;
  for (int i = 0; i < 9; ++i) line += "szó" + std::to_string(i) + " ";
  line += "\r\n";
  std::string text;
  for (int i = 0; i < 100; ++i) text += line;
  for (const FileProgram& p : kConverters) {
    SCOPED_TRACE(p.name);
    spit(path("no"), text);
    std::atomic<bool> done{false};
    std::thread grower([&] {  // a line a millisecond, through the titles' pauses and the reading
      std::ofstream out(path("no"), std::ios::binary | std::ios::app);
      for (int i = 0; i < 400 && !done; ++i) {
        out << line << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    const auto r = run(p, std::string("no\n") + p.keys_to_list + kManyKeys);
    done = true;
    grower.join();
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
    const std::string output = slurp(path(std::string("no") + p.output_ending));
    std::string got;
    if (p.name == std::string("Runpack")) {  // decoded
      for (std::size_t i = 1; i < output.size(); ++i) {
        if (output[i] != '\0') {
          got += output[i];
        } else if (i + 2 < output.size()) {
          got.append(static_cast<unsigned char>(output[i + 1]), output[i + 2]);
          i += 2;
        }
      }
    } else {  // the text lines, each a whole input line here, without the page ends
      for (std::size_t at = 0; at < output.size();) {
        const std::size_t end = output.find("\r\n", at) + 2;
        if (output.compare(at, end - at, "\f\r\n") != 0) got += output.substr(at, end - at);
        at = end;
      }
      got.erase(got.rfind("\r\n", got.size() - 3) + 2);  // the last line may have been read in part
    }
    EXPECT_GE(got.size(), text.size() - line.size());
    EXPECT_TRUE(slurp(path("no")).starts_with(got)) << "what was read is what the file held";
  }
}

}  // namespace
