#include "platform/line_editor.h"

#include "platform/key_decoder.h"

namespace platform {
namespace {

bool is_separator(std::uint8_t byte) { return byte <= ' '; }

}  // namespace

void LineEditor::clear(std::size_t capacity) {
  line_.clear();
  capacity_ = capacity;
  after_extended_ = refused_ = token_cut_ = false;
}

LineEditor::Echo LineEditor::type(std::uint8_t byte) {
  if (line_.size() < capacity_) {
    line_ += static_cast<char>(byte);
    return Echo::typed;
  }
  if (!refused_) {
    refused_ = true;
    token_cut_ = !is_separator(byte) && !is_separator(static_cast<std::uint8_t>(line_.back()));
  }
  return Echo::none;
}

LineEditor::Echo LineEditor::feed(int key) {
  if (after_extended_) {  // the scan code of a two-code key: only Ctrl-@ stands for a byte
    after_extended_ = false;
    return key == KeyDecoder::kNulScanCode ? type(0) : Echo::none;
  }
  switch (key) {
    case 0: after_extended_ = true; return Echo::none;
    case 13: return Echo::ended;
    case 8:
      if (line_.empty()) return Echo::none;
      line_.pop_back();
      refused_ = token_cut_ = false;
      return Echo::erased;
    // Shown and read as '?', as a key wait reads it: dropped, it would leave a number or a name
    // other than the one typed.
    case KeyDecoder::kNoCharacter: return type('?');
    default: return type(static_cast<std::uint8_t>(key));
  }
}

std::string LineEditor::whole_tokens() const {
  if (!token_cut_) return line_;
  std::size_t end = line_.size();
  while (end > 0 && !is_separator(static_cast<std::uint8_t>(line_[end - 1]))) --end;
  return line_.substr(0, end);
}

}  // namespace platform
