#pragma once
// Code page 852: the programs hold their texts in it; the terminal speaks UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The glyph a console shows for a byte: control bytes as the classic console symbols.
char32_t cp852_glyph(std::uint8_t byte);

// The byte that stands for a typed character, if code page 852 has one.
std::optional<std::uint8_t> cp852_from_unicode(char32_t code_point);

void append_utf8(std::string& out, char32_t code_point);

// Program texts are written in UTF-8 source and held in code page 852.
std::string to_cp852(std::string_view utf8);
// Texts that come from outside (names, arguments): a character code page 852 lacks becomes '?'.
std::string utf8_to_cp852(std::string_view utf8);
std::string cp852_to_utf8(std::string_view cp852);

// Assembles code points from UTF-8 bytes; malformed input yields U+FFFD.
class Utf8Decoder {
 public:
  // Returns a code point once its last byte arrived.
  std::optional<char32_t> feed(std::uint8_t byte);
  bool in_sequence() const { return pending_ > 0; }
  void reset() { pending_ = 0; }

 private:
  char32_t code_point_ = 0;
  int pending_ = 0;
};

}  // namespace platform
