/*
 * Checks the way from raw terminal bytes to an edited input line, and the descriptor handling
 * under it. Byte strings go through a KeyDecoder into a queue of key numbers, and such key numbers
 * go through a LineEditor into a line of text and an echo for each key. KeyboardReader runs on
 * real pipes and temporary files, because the bytes it leaves in the descriptor matter as much as
 * those it hands out. The last test lets write_all meet a full pipe while a second thread drains
 * it. No test shares state with another: decoders, editors and descriptors are made afresh.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/line_editor.h"
#include "platform/posix/fd_io.h"

namespace {

using platform::KeyDecoder;
using platform::LineEditor;

constexpr int kNoCharacter = KeyDecoder::kNoCharacter;

// The closing timeout() stands for the wait running out. Without it a lone Esc would still be
// pending as the possible start of a sequence, and its key 27 would be missing from the result.
std::vector<int> decode(const std::string& bytes) {
  KeyDecoder decoder;
  std::deque<int> keys;
  for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c), keys);
  decoder.timeout(keys);
  return {keys.begin(), keys.end()};
}

TEST(KeyDecoder, TurnsTerminalBytesIntoConsoleKeys) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> keys;
  };
  // 1,048,576 digits make a parameter far beyond the range of an int, so the decoder has to cope
  // with a number it cannot hold and still find the end of the sequence.
  const std::string digits_without_end(1 << 20, '7');
  // In the second row CR, CR LF and LF make three Enters: an LF right after a CR adds none. The
  // literals with a joiner are split before '7' and 'a' because a hex escape takes in every hex
  // digit that follows it. The NUL row gives its length, as a string built from the pointer alone
  // would stop at the NUL.
  const std::vector<Case> cases = {
      {"plain letters", "a7", {'a', '7'}},
      {"Enter as CR or LF", "\r\r\n\n", {13, 13, 13}},
      {"CR LF is one Enter", "1\r\n2\r\n", {'1', 13, '2', 13}},
      {"DEL and BS are Backspace", "\x7f\b", {8, 8}},
      {"Tab and other controls are keys of their own", "\t\x01\x1a", {9, 1, 26}},
      {"NUL is Ctrl-@, a two-code key", std::string("\0\r", 2), {0, 3, 13}},
      {"UTF-8 letters as code page 852", "\xc3\xad\xc5\x91", {0xA1, 0x8B}},  // í, ő
      {"a key code page 852 lacks is a key without a byte",
       "\xe2\x82\xac"
       "x",
       {kNoCharacter, 'x'}},
      {"one emoji key, modifiers and joiners included",
       "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"
       "\xf0\x9f\x87\xad\xf0\x9f\x87\xba"
       "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa7",
       {kNoCharacter, kNoCharacter, kNoCharacter}},
      {"a CJK letter", "\xe4\xb8\xad", {kNoCharacter}},
      {"a stray joiner never swallows a plain character",
       "\xe2\x80\x8d"
       "7\xe2\x80\x8d"
       "a",
       {'7', 'a'}},
      {"overlong forms are refused",
       "\xc0\xb5\xc0\x8a\xe0\x80\xb5\xf0\x80\x80\xb5"
       "x",
       {'x'}},
      {"surrogates and stray bytes are refused",
       "\xed\xa0\x80\x80\xff"
       "x",
       {'x'}},
      {"arrows in the two-code form", "\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"SS3: application-mode arrows and F1 to F4", "\x1bOA\x1bOD\x1bOP\x1bOS", {0, 72, 0, 75, 0, 59, 0, 62}},
      {"function and editing keys", "\x1b[15~\x1b[24~\x1b[3~\x1b[H\x1b[[A", {0, 63, 0, 134, 0, 83, 0, 71, 0, 59}},
      {"a lone Esc after the wait", "\x1b", {27}},
      {"Esc then a letter", "\x1bx", {27, 'x'}},
      {"unknown sequences vanish whole", "\x1b[99~\x1b[1;5Zq\x1bOzr\x1b[<0;12;5Ms", {'q', 'r', 's'}},
      {"an old-style mouse report types nothing",
       "\x1b[M !!"
       "\x1b[M\xff\xc3\xa1"
       "x",
       {'x'}},
      {"a control breaks a sequence off and counts", "\x1b[1\r", {13}},
      {"an over-long parameter makes no key",
       "\x1b[" + digits_without_end +
           "A"
           "x",
       {'x'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, WaitsWhileASequenceIsIncomplete) {
  KeyDecoder decoder;
  std::deque<int> keys;
  decoder.feed(0x1b, keys);
  EXPECT_TRUE(decoder.waiting());
  decoder.feed('[', keys);
  EXPECT_TRUE(decoder.waiting());
  decoder.feed('A', keys);
  EXPECT_FALSE(decoder.waiting());
  decoder.feed(0xc3, keys);
  EXPECT_TRUE(decoder.waiting()) << "the rest of a UTF-8 letter";
  // The arrow left two entries, 0 and 72; the byte 0xc3 adds nothing until its second half
  // arrives.
  EXPECT_EQ(keys.size(), 2u);
}

// The line after the keys, and what each key showed: t typed, e erased, . nothing, | ended.
std::pair<std::string, std::string> edit(const std::vector<int>& keys) {
  LineEditor editor;
  std::string shown;
  for (int key : keys) {
    // One character is added for each key fed, so the position in the text tells which key caused
    // which echo.
    switch (editor.feed(key)) {
      case LineEditor::Echo::none: shown += '.'; break;
      case LineEditor::Echo::typed: shown += 't'; break;
      case LineEditor::Echo::erased: shown += 'e'; break;
      case LineEditor::Echo::ended: shown += '|'; break;
    }
  }
  return {editor.line(), shown};
}

TEST(LineEditor, KeepsEveryByteWithoutEditingMeaning) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string line;
    std::string shown;
  };
  // In the first row '1' is typed, the first 8 erases it, the second finds an empty line and shows
  // nothing, '2' is typed and 13 ends the line without becoming part of it: "te.t|". A 0 shows
  // nothing by itself, since the code after it decides: kNulScanCode types a NUL, while 72 is
  // swallowed.
  const std::vector<Case> cases = {
      {"Backspace takes back, also past nothing", {'1', 8, 8, '2', 13}, "2", "te.t|"},
      {"Tab, Esc and Ctrl-A are typed",
       {'1', 9, 27, 1, '2'},
       "1\t\x1b\x01"
       "2",
       "ttttt"},
      {"Ctrl-@ types a NUL", {'1', 0, KeyDecoder::kNulScanCode, 13}, std::string("1\0", 2), "t.t|"},
      {"an arrow types nothing, not even its scan code", {0, 72, '5'}, "5", "..t"},
      {"a key without a byte types a question mark", {kNoCharacter, '5'}, "?5", "tt"},
  };
  for (const Case& c : cases) {
    const auto [line, shown] = edit(c.keys);
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_EQ(shown, c.shown) << c.what;
  }
}

TEST(LineEditor, AFullLineTakesNoMoreAndNeverCutsATokenInTwo) {
  struct Case {
    const char* what;
    std::string typed;
    std::string whole_tokens;  // the line when nobody saw what was refused
  };
  // One short of the limit, so exactly one more character fits and the second is refused.
  const std::string spaces(LineEditor::kMaxLength - 1, ' ');
  // With "12" the 1 fits and the 2 is refused, so the 1 is only part of a number and
  // whole_tokens() leaves it out. With "1 2" the first refused character is a space, which shows
  // that the 1 was complete. The third row takes one space away and fills the line exactly, with
  // nothing refused.
  const std::vector<Case> cases = {
      {"a number the cut splits is dropped", spaces + "12", spaces},
      {"a cut between tokens keeps them", spaces + "1 2", spaces + "1"},
      {"a line that just fits is whole", spaces.substr(1) + "12", spaces.substr(1) + "12"},
      {"a token longer than the line is dropped", std::string(300, '5'), ""},
  };
  for (const Case& c : cases) {
    LineEditor editor;
    for (char ch : c.typed) editor.feed(static_cast<unsigned char>(ch));
    EXPECT_EQ(editor.line(), c.typed.substr(0, LineEditor::kMaxLength)) << c.what;
    EXPECT_EQ(editor.whole_tokens(), c.whole_tokens) << c.what;
  }
  LineEditor editor;
  for (char ch : spaces + "12") editor.feed(ch);
  // The line ends in 1 with the 2 refused. Backspace removes the 1, and the 3 then takes the last
  // place as a complete token, so the earlier refusal must no longer count.
  editor.feed(8);
  editor.feed('3');
  EXPECT_EQ(editor.whole_tokens(), spaces + "3") << "Backspace makes room again";
}

// Reads until the end of input or an error. On a pipe the end comes only when every write end is
// closed, so a write end left open would block this for good.
std::string rest_of(int fd) {
  std::string rest;
  char buf[256];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) rest.append(buf, static_cast<std::size_t>(n));
  return rest;
}

// A descriptor holding the input, as a pipe or as a file.
int input_descriptor(const std::string& input, bool pipe) {
  int fds[2];
  if (pipe) {
    if (::pipe(fds) != 0) return -1;
  } else {
    // mkstemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/keyboard_reader_XXXXXX";
    fds[0] = ::mkstemp(name);
    // The duplicate shares its file offset with fds[0]. Writing through it therefore moves the
    // read position to the end as well, which is why a file is rewound below.
    fds[1] = ::dup(fds[0]);
    ::unlink(name);
  }
  // Nobody reads yet, so for a pipe the input has to fit in the pipe's buffer or this write would
  // block.
  if (::write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) return -1;
  ::close(fds[1]);
  if (!pipe) ::lseek(fds[0], 0, SEEK_SET);
  // The caller owns the descriptor and closes it. The unlinked file disappears with it.
  return fds[0];
}

// A pipe cannot take bytes back while a file's offset can be moved, so both kinds are tried, each
// with an explicit give_back() and with the destructor alone.
TEST(KeyboardReader, LeavesWhatItDidNotHandOutForTheNextProgram) {
  for (const bool pipe : {true, false}) {
    for (const bool started_another : {true, false}) {  // else this program ended
      SCOPED_TRACE(std::string(pipe ? "a pipe" : "a file") + (started_another ? ", a program started" : ", the end"));
      const int fd = input_descriptor("Proba\r\nk x", pipe);
      ASSERT_GE(fd, 0);
      std::string handed_out, left;
      {
        // The inner block sets the moment the reader is destroyed. When no other program is
        // started, the rest is read only after that, so the destructor alone must leave the
        // descriptor in order.
        platform::KeyboardReader reader(fd);
        // Seven calls take exactly "Proba\r\n". CR and LF come out as two values here, because
        // joining them into one Enter is the decoder's work.
        for (int i = 0; i < 7; ++i) handed_out += static_cast<char>(reader.next(-1));
        if (started_another) {
          reader.give_back();
          left = rest_of(fd);
        }
      }
      if (!started_another) left = rest_of(fd);
      ::close(fd);
      EXPECT_EQ(handed_out, "Proba\r\n");
      EXPECT_EQ(left, "k x");
    }
  }
}

TEST(KeyboardReader, ReportsTimeoutsAndTheEndOfInput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  platform::KeyboardReader reader(fds[0]);
  // The write end is still open, so an empty pipe means that nothing has come yet, not that the
  // input has ended.
  EXPECT_EQ(reader.next(10), platform::ConsoleBackend::kTimedOut);
  ASSERT_EQ(::write(fds[1], "a", 1), 1);
  EXPECT_EQ(reader.next(10), 'a');
  ::close(fds[1]);
  EXPECT_EQ(reader.next(-1), platform::ConsoleBackend::kEndOfInput);
  EXPECT_EQ(reader.next(-1), platform::ConsoleBackend::kEndOfInput) << "and stays ended";
  EXPECT_FALSE(reader.is_terminal());
  ::close(fds[0]);
}

// A descriptor another program left non-blocking, with a full pipe behind it: the writer
// waits for the reader instead of failing.
TEST(WriteAll, WaitsForRoomOnANonBlockingDescriptor) {
  int fds[2];
  // The flag applies to both ends, so the draining thread too gets -1 instead of blocking when the
  // pipe is empty.
  ASSERT_EQ(::pipe2(fds, O_NONBLOCK), 0);
  std::size_t full = 0;
  while (::write(fds[1], "x", 1) == 1) ++full;
  ASSERT_EQ(errno, EAGAIN) << "the pipe is full";
  std::size_t drained = 0;
  std::thread reader([&] {
    ::usleep(50000);  // long enough for the writer to meet the full pipe
    char block[4096];
    // Only 0, the end of input, stops the loop. A -1 from a pipe that is empty for the moment is
    // passed over and the read is tried again.
    for (ssize_t n; (n = ::read(fds[0], block, sizeof block)) != 0;) {
      if (n > 0) drained += static_cast<std::size_t>(n);
    }
  });
  const std::string more(100000, 'y');
  EXPECT_TRUE(platform::write_all(fds[1], more));
  ::close(fds[1]);
  // The write end must be closed before this, or the thread would never read 0 and the join would
  // not return. Only after the join may drained be read here.
  reader.join();
  ::close(fds[0]);
  EXPECT_EQ(drained, full + more.size()) << "every byte written";
}

}  // namespace
