#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/line_editor.h"

namespace {

std::vector<int> decode(const std::string& bytes, bool end_with_timeout = true) {
  platform::KeyDecoder decoder;
  std::deque<int> keys;
  for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c), keys);
  if (end_with_timeout) decoder.timeout(keys);
  return {keys.begin(), keys.end()};
}

TEST(KeyDecoder, TurnsTerminalBytesIntoConsoleKeys) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> keys;
  };
  const std::vector<Case> cases = {
      {"plain letters", "a7", {'a', '7'}},
      {"Enter as CR or LF", "\r\n", {13, 13}},
      {"DEL and BS are Backspace", "\x7f\b", {8, 8}},
      {"UTF-8 letters as code page 852", "\xc3\xad\xc5\x91", {0xA1, 0x8B}},  // í, ő
      {"a letter code page 852 lacks is dropped", "\xe2\x82\xac" "x", {'x'}},
      {"arrows in the two-code form", "\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"application-mode arrows and F1", "\x1bOA\x1bOP", {0, 72, 0, 59}},
      {"function and editing keys", "\x1b[15~\x1b[24~\x1b[3~\x1b[H", {0, 63, 0, 134, 0, 83, 0, 71}},
      {"a lone Esc after the wait", "\x1b", {27}},
      {"Esc then a letter", "\x1bx", {27, 'x'}},
      {"unknown sequences vanish whole", "\x1b[99~\x1b[1;5Zq", {'q'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, WaitsWhileASequenceIsIncomplete) {
  platform::KeyDecoder decoder;
  std::deque<int> keys;
  decoder.feed(0x1b, keys);
  EXPECT_TRUE(decoder.waiting());
  decoder.feed('[', keys);
  EXPECT_TRUE(decoder.waiting());
  decoder.feed('A', keys);
  EXPECT_FALSE(decoder.waiting());
  decoder.feed(0xc3, keys);
  EXPECT_TRUE(decoder.waiting()) << "the rest of a UTF-8 letter";
  EXPECT_EQ(keys.size(), 2u);
}

TEST(LineEditor, EditsEchoesAndEndsOnEnter) {
  platform::LineEditor editor;
  std::string echo;
  for (int key : std::vector<int>{'1', '2', 8, '3', 0, 75, 27, 9, 8, 8, 8, '+', '7'}) EXPECT_FALSE(editor.feed(key, echo));
  EXPECT_TRUE(editor.feed(13, echo));
  EXPECT_EQ(editor.line(), "+7");
  EXPECT_EQ(echo, "12\b \b3\b \b\b \b+7\r\n") << "an arrow's scan code, Esc and Tab are not typed";
}

TEST(LineEditor, StopsAtTheLineLimit) {
  platform::LineEditor editor;
  std::string echo;
  for (int i = 0; i < 200; ++i) editor.feed('x', echo);
  EXPECT_EQ(editor.line().size(), platform::LineEditor::kMaxLength);
}

}  // namespace
