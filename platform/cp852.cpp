/*
 * Converts text between code page 852 and UTF-8 with Unicode code points as the middle step. The
 * glyph table turns a byte into its code point, and a search of the table's upper half finds the
 * way back. The decoder keeps a partly read sequence between calls, so bytes can be fed singly.
 */
#include "platform/cp852.h"

namespace platform {

char32_t cp852_glyph(std::uint8_t byte) { return kCp852Glyphs[byte]; }

std::optional<std::uint8_t> cp852_from_unicode(char32_t code_point) {
  if (code_point < 128) return static_cast<std::uint8_t>(code_point);
  for (int b = 128; b < 256; ++b) {
    if (kCp852Glyphs[b] == code_point) return static_cast<std::uint8_t>(b);
  }
  return std::nullopt;
}

std::string to_cp852(Cp852Literal text) { return utf8_to_cp852(text.utf8()); }

std::string utf8_to_cp852(std::string_view utf8) {
  std::string out;
  Utf8Decoder decoder;
  for (char c : utf8) {
    if (auto cp = decoder.feed(static_cast<std::uint8_t>(c))) {
      out += static_cast<char>(cp852_from_unicode(*cp).value_or('?'));
    }
  }
  return out;
}

std::string cp852_to_utf8(std::string_view cp852) {
  std::string out;
  for (char c : cp852) {
    const auto b = static_cast<std::uint8_t>(c);
    // Text keeps its control bytes; only the screen shows them as symbols.
    append_utf8(out, b < 32 || b == 127 ? char32_t{b} : cp852_glyph(b));
  }
  return out;
}

std::optional<char32_t> Utf8Decoder::feed(std::uint8_t byte) {
  if (pending_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      // Each continuation byte adds six low bits: C5 91 starts as 5, then 5 * 64 + 0x11 gives
      // U+0151.
      code_point_ = (code_point_ << 6) | (byte & 0x3F);
      if (--pending_ > 0) return std::nullopt;
      // Checked only once complete: C0 80 adds up to 0, below its smallest_ of 0x80, so it yields
      // U+FFFD.
      const bool valid =
          code_point_ >= smallest_ && code_point_ <= 0x10FFFF && (code_point_ < 0xD800 || code_point_ > 0xDFFF);
      return valid ? code_point_ : U'\uFFFD';
    }
    pending_ = 0;  // a broken sequence is dropped; the new byte starts afresh
    // Recurses only once, as pending_ is now 0.
    return feed(byte);
  }
  if (byte < 0x80) return byte;
  if ((byte & 0xE0) == 0xC0) {
    code_point_ = byte & 0x1F;
    smallest_ = 0x80;
    pending_ = 1;
  } else if ((byte & 0xF0) == 0xE0) {
    code_point_ = byte & 0x0F;
    smallest_ = 0x800;
    pending_ = 2;
  } else if ((byte & 0xF8) == 0xF0) {
    code_point_ = byte & 0x07;
    smallest_ = 0x10000;
    pending_ = 3;
  } else {
    // A stray continuation byte or F8 and above; pending_ stays 0.
    return U'\uFFFD';
  }
  return std::nullopt;
}

}  // namespace platform
