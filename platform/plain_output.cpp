/*
 * Gathers the console's bytes as text in held_, which present() and flush() write out and empty.
 */
#include "platform/plain_output.h"

#include "platform/cp852.h"

namespace platform {

void PlainOutput::wrote(std::uint8_t byte, PutEffect effect) {
  if (effect.symbol) append_utf8(held_, cp852_glyph(byte));
  if (effect.line_feed) held_ += '\n';
  if (byte == '\b' && !effect.symbol && terminal_) held_ += '\b';
}

bool PlainOutput::present() {
  if (held_.empty()) return true;
  stream_.set_mid_line(held_.back() != '\n');
  return flush();
}

bool PlainOutput::flush() {
  const bool written = stream_.write(held_);
  // Emptied even after a failed write, so a later flush does not send the same text again.
  held_.clear();
  return written;
}

}  // namespace platform
