#pragma once
// Code page 852: the programs hold their texts in it; the terminal speaks UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp852_table.h"

namespace platform {

// The glyph a console shows for a byte: control bytes as the classic console symbols.
char32_t cp852_glyph(std::uint8_t byte);

// The byte that stands for a typed character, if code page 852 has one.
std::optional<std::uint8_t> cp852_from_unicode(char32_t code_point);

// A code point's UTF-8 bytes; a plain array, so compile-time checks need no std::string
// (which clang cannot hold in a constant expression over this standard library).
struct Utf8Form {
  char bytes[4] = {};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes, size}; }
};

constexpr Utf8Form utf8_form(char32_t cp) {
  Utf8Form f;
  auto put = [&f](char32_t byte) { f.bytes[f.size++] = static_cast<char>(byte); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
  return f;
}

inline void append_utf8(std::string& out, char32_t cp) { out += utf8_form(cp).view(); }

namespace cp852_literal {

// Never defined: a constant evaluation that reaches it fails, and the compiler names it.
void letter_not_in_code_page_852();

// The length of the UTF-8 form at the start of text of a character code page 852 has.
consteval std::size_t letter_length(std::string_view text) {
  if (static_cast<unsigned char>(text.front()) < 0x80) return 1;
  for (std::size_t byte = 128; byte < kCp852Glyphs.size(); ++byte) {
    const Utf8Form form = utf8_form(kCp852Glyphs[byte]);
    if (text.starts_with(form.view())) return form.size;
  }
  letter_not_in_code_page_852();
  return 1;
}

// Whether every character of a UTF-8 text is one code page 852 has.
consteval bool fits(std::string_view text) {
  while (!text.empty()) {
    std::size_t length = 0;
    if (static_cast<unsigned char>(text.front()) < 0x80) length = 1;
    for (std::size_t byte = 128; length == 0 && byte < kCp852Glyphs.size(); ++byte) {
      const Utf8Form form = utf8_form(kCp852Glyphs[byte]);
      if (text.starts_with(form.view())) length = form.size;
    }
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace cp852_literal

// A program text: a UTF-8 literal whose every character code page 852 has. Any other
// character (õ typed for ő, say), or a broken UTF-8 form, is a build error. Made implicitly
// from the literal, so every call site reads to_cp852("...").
class Cp852Literal {
 public:
  template <std::size_t N>
  consteval Cp852Literal(const char (&utf8)[N]) : utf8_(utf8, N - 1) {
    for (std::string_view rest = utf8_; !rest.empty();) rest.remove_prefix(cp852_literal::letter_length(rest));
  }
  constexpr std::string_view utf8() const { return utf8_; }

 private:
  std::string_view utf8_;
};

// Program texts are written as UTF-8 literals and held in code page 852.
std::string to_cp852(Cp852Literal text);
// Texts that come from outside (names, arguments): a character code page 852 lacks becomes '?'.
std::string utf8_to_cp852(std::string_view utf8);
std::string cp852_to_utf8(std::string_view cp852);

// Assembles code points from UTF-8 bytes; malformed input (also an overlong form, a
// surrogate, a value beyond U+10FFFF) yields U+FFFD.
class Utf8Decoder {
 public:
  // Returns a code point once its last byte arrived.
  std::optional<char32_t> feed(std::uint8_t byte);
  bool in_sequence() const { return pending_ > 0; }
  void reset() { pending_ = 0; }

 private:
  char32_t code_point_ = 0;
  char32_t smallest_ = 0;  // below it the sequence is an overlong form of a shorter one
  int pending_ = 0;
};

}  // namespace platform
