/*
 * Moves a file's bytes through one block-sized buffer, in one direction at a time. While reading,
 * the bytes from next_ up to end_ are still unread; while writing, those from 0 up to end_ wait
 * for the sink. Each opening method therefore calls close() first, which sends on pending output
 * and resets both positions.
 */
#include "platform/files.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_search.h"

namespace platform {

TextFile::TextFile(std::size_t block) : block_(std::max<std::size_t>(block, 256)), buffer_(new std::uint8_t[block_]) {}
TextFile::~TextFile() = default;

bool TextFile::open_for_reading(Folder& folder, const std::string& name) {
  close();
  source_ = folder.open_for_reading(name);
  return source_ != nullptr;
}

void TextFile::create(Folder& folder, const std::string& name) {
  close();
  sink_ = folder.create(name);
}

void TextFile::create_whole(Folder& folder, const std::string& name) {
  close();
  sink_ = folder.create_whole(name);
}

void TextFile::commit() {
  flush();
  if (sink_) sink_->commit();
}

void TextFile::close() {
  if (sink_) {
    flush();
    // Moved out first, so sink_ is already empty if closing throws and a later close() does not
    // repeat it.
    auto sink = std::move(sink_);
    sink->close();
  }
  source_.reset();
  next_ = end_ = 0;
}

bool TextFile::refill() {
  if (!source_) return false;
  next_ = 0;
  end_ = source_->read(buffer_.get(), block_);
  return end_ > 0;
}

// Keeps the unread bytes, unlike refill(). With a full block unread it would ask for 0 bytes and
// seem at the end, so line_ahead() returns before that.
bool TextFile::read_more() {
  if (!source_) return false;
  std::memmove(buffer_.get(), buffer_.get() + next_, end_ - next_);
  end_ -= next_;
  next_ = 0;
  const std::size_t n = source_->read(buffer_.get() + end_, block_ - end_);
  end_ += n;
  return n > 0;
}

void TextFile::flush() {
  if (sink_ && end_ > 0) sink_->write(buffer_.get(), end_);
  end_ = 0;
}

std::string TextFile::read_line() {
  std::string line;
  read_line_pieces([&line](std::string_view piece) { line.append(piece); });
  return line;
}

TextFile::LineAhead TextFile::line_ahead() {
  std::size_t searched = 0;  // bytes from next_ on known to hold no line end
  for (bool read = true;; read = read_more()) {
    const std::string_view buffered(reinterpret_cast<const char*>(buffer_.get() + next_), end_ - next_);
    const std::size_t end = ByteSet<'\r', '\n', kEndOfFileByte>::find(buffered, searched);
    if (end < buffered.size() || !read) return {buffered.substr(0, end), true};
    if (buffered.size() == block_) return {buffered, false};
    searched = buffered.size();
  }
}

void TextFile::skip_line_end() {
  if (!more()) return;
  const std::uint8_t ending = buffer_[next_];
  if (ending != '\r' && ending != '\n') return;
  ++next_;
  // Asking more() again joins a CR LF pair split between two blocks.
  if (ending == '\r' && more() && buffer_[next_] == '\n') ++next_;
}

void TextFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (end_ == block_) flush();
    // With a block of 256 and 250 bytes waiting, 10 new bytes go in as 6, a flush, then 4.
    const std::size_t n = std::min(bytes.size(), block_ - end_);
    std::memcpy(buffer_.get() + end_, bytes.data(), n);
    end_ += n;
    bytes.remove_prefix(n);
  }
}

void TextFile::write_line(std::string_view text) {
  write(text);
  write_byte('\r');
  write_byte('\n');
}

}  // namespace platform
