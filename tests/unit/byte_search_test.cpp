// The SSE2 and the plain byte finders on the same texts, the sought byte at every place
// around the 16-byte blocks.
#include <gtest/gtest.h>

#include <string>

#include "pages/word_finder.h"
#include "platform/byte_search.h"
#include "platform/files.h"

namespace {

using LineEnds = platform::ByteSet<'\r', '\n', platform::kEndOfFileByte>;

template <typename Set>
void expect_both_find(const std::string& text, std::size_t from, std::size_t expected, const std::string& what) {
  EXPECT_EQ(Set::find_plain(text, from), expected) << what;
#if defined(__SSE2__)
  EXPECT_EQ(Set::find_sse2(text, from), expected) << what;
#endif
  EXPECT_EQ(Set::find(text, from), expected) << what;
}

TEST(ByteFinders, FindTheFirstByteOfTheSetAtEveryPlace) {
  for (std::size_t size = 0; size <= 50; ++size) {
    for (std::size_t at = 0; at <= size; ++at) {
      // A word of `at` letters (with bytes close to the separators: a tab, 11, 31, 33), then
      // a separator unless the text ends there.
      std::string text;
      for (std::size_t i = 0; i < at; ++i) text += "a\t\x0b\x1f!\xff"[i % 6];
      if (at < size) text += " \f\r\n"[at % 4];
      text.resize(size, 'z');
      for (const std::size_t from : {std::size_t{0}, at / 2, at}) {
        const std::string what =
            "size " + std::to_string(size) + ", separator at " + std::to_string(at) + ", from " + std::to_string(from);
        expect_both_find<leafmake::Separators>(text, from, at, what);
      }
    }
  }
}

TEST(ByteFinders, LineEndsAndTheFirstOfSeveral) {
  struct Case {
    std::string text;
    std::size_t from, expected;
  };
  const std::string x17(17, 'x');
  const std::vector<Case> cases = {
      {x17 + "ab\x1a"
             "\r\n",
       0, 19},
      {x17 + " \f\n", 0, 19},
      {"\r" + x17 + "\n", 1, 18},
      {x17 + x17, 0, 34},
      {x17 + x17 + "\r", 33, 34},
      {"", 0, 0},
  };
  for (const Case& c : cases) expect_both_find<LineEnds>(c.text, c.from, c.expected, c.text);
}

}  // namespace
