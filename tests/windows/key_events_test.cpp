#include "platform/windows/key_events.h"

#include <deque>
#include <gtest/gtest.h>

#include "platform/key_decoder.h"

namespace platform {
namespace {

KEY_EVENT_RECORD key(WORD virtual_key, wchar_t character, bool down = true, WORD repeat = 1) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = down;
  event.wRepeatCount = repeat;
  event.wVirtualKeyCode = virtual_key;
  event.uChar.UnicodeChar = character;
  return event;
}

// The console's key codes, through the one decoder every machine uses.
std::deque<int> codes(std::initializer_list<KEY_EVENT_RECORD> events) {
  KeyEventBytes bytes;
  KeyDecoder decoder;
  std::deque<int> keys;
  for (const KEY_EVENT_RECORD& event : events) {
    for (const char byte : bytes.bytes(event)) decoder.feed(static_cast<std::uint8_t>(byte), keys);
  }
  decoder.timeout(keys);
  return keys;
}

TEST(KeyEvents, KeysWithoutCharacterComeAsTheClassicTwoCodes) {
  struct Case {
    WORD key;
    int scan;
  };
  for (const Case& c : {Case{VK_UP, 72}, Case{VK_DOWN, 80}, Case{VK_LEFT, 75}, Case{VK_RIGHT, 77}, Case{VK_PRIOR, 73},
                        Case{VK_NEXT, 81}, Case{VK_HOME, 71}, Case{VK_END, 79}, Case{VK_DELETE, 83}, Case{VK_F1, 59},
                        Case{VK_F10, 68}, Case{VK_F12, 134}}) {
    EXPECT_EQ(codes({key(c.key, 0)}), (std::deque<int>{0, c.scan})) << c.key;
  }
}

TEST(KeyEvents, CharactersEnterEscAndPastedTextAsOnATerminal) {
  EXPECT_EQ(codes({key(VK_RETURN, L'\r')}), (std::deque<int>{13}));
  EXPECT_EQ(codes({key(VK_BACK, L'\b')}), (std::deque<int>{8}));
  EXPECT_EQ(codes({key(VK_TAB, L'\t')}), (std::deque<int>{9}));
  EXPECT_EQ(codes({key(VK_ESCAPE, 0x1b)}), (std::deque<int>{27}));
  // Hungarian letters in code page 852, whatever the console's own code page.
  EXPECT_EQ(codes({key('O', L'ő'), key('U', L'Ű')}), (std::deque<int>{0x8B, 0xEB}));
  EXPECT_EQ(codes({key('A', L'a', true, 3)}), (std::deque<int>{'a', 'a', 'a'}));
  // Virtual-terminal input: a sequence arrives as its characters.
  EXPECT_EQ(codes({key(0, 0x1b), key(0, L'['), key(0, L'B')}), (std::deque<int>{0, 80}));
}

TEST(KeyEvents, KeysGoingUpAndShiftAloneAreNoKeys) {
  EXPECT_TRUE(codes({key('A', L'a', false), key(VK_SHIFT, 0), key(VK_CONTROL, 0)}).empty());
  // Alt and the number pad: the character comes as Alt goes up.
  EXPECT_EQ(codes({key(VK_MENU, L'é', false)}), (std::deque<int>{0x82}));
}

TEST(KeyEvents, ACharacterBeyondTheBasicPlaneIsOneKey) {
  EXPECT_EQ(codes({key(0, 0xD83D), key(0, 0xDE00)}), (std::deque<int>{KeyDecoder::kNoCharacter}));
}

}  // namespace
}  // namespace platform
