#pragma once
// Byte files with the programs' text-file conventions: lines written with CR LF; CR LF, a lone
// LF or a lone CR read as one line end; a byte 26 ends a file; a byte read at the physical end
// is 26. Buffered in large blocks, so one byte in or out is an array access and the folder
// behind the file is called once a block.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/stop_numbers.h"

namespace platform {

inline constexpr std::uint8_t kEndOfFileByte = 26;
inline constexpr std::size_t kMaxNameLength = 255;
// The longest path the programs hand to the file system (Linux's PATH_MAX less its NUL).
inline constexpr std::size_t kMaxPathLength = 4095;

// Every name along the path (each part between slashes) is at most kMaxNameLength bytes, as
// the file system takes them. A path is never cut to fit: one that does not fit names no file
// (error 3 when it is to be written).
bool names_fit(std::string_view path);

// One file, by device and inode, whatever the spelling: another path, a symbolic link, a hard
// link. False when a name does not exist or the descriptor is not open.
bool same_file(const std::string& name, const std::string& other);
// The same for the file a descriptor reads, when that is a regular file: a terminal, a pipe or
// a device such as /dev/null holds no contents that writing the name could destroy.
bool same_file(const std::string& name, int fd);

// Writing the two names would land on one file, existing or not yet. Names that lead nowhere
// (a folder of the path missing) are compared as written, without "." and "..".
bool same_destination(const std::string& a, const std::string& b);

// What of the program's own writing the name would land in: the terminal it runs on (its
// standard input's, output's or error's, by any name, /dev/tty included), or the file, pipe or
// FIFO of its standard input, output or error. A device such as /dev/null holds and gives
// back nothing: it is no one's.
enum class OwnStream { none, terminal, input, output, error };
OwnStream own_stream(const std::string& name);

// The bytes of a file open for reading; a failure is an error stop.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `room` bytes; 0 only at the physical end.
  virtual std::size_t read(std::uint8_t* into, std::size_t room) = 0;
};

// A file open for writing; a failure removes what was written and is an error stop.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(const std::uint8_t* bytes, std::size_t count) = 0;
  // A file written whole puts what it holds so far in the name's place now, and keeps that much
  // should a later write fail; the rest writes straight on.
  virtual void commit() {}
  virtual void close() = 0;
};

// The folder the programs open their files in: the current directory, or a test's memory.
class Folder {
 public:
  virtual ~Folder() = default;
  // nullptr when the file cannot be read: missing, a directory, no access, a bad name.
  virtual std::unique_ptr<ByteSource> open_for_reading(const std::string& name) = 0;
  // Creates the file empty, replacing one of that name; a failure is an error stop.
  virtual std::unique_ptr<ByteSink> create(const std::string& name) = 0;
  // As create, but the new file takes the name only once it is closed whole: until then the
  // name holds what it held, and every other end drops what was written.
  virtual std::unique_ptr<ByteSink> create_whole(const std::string& name) { return create(name); }
  // Writing `output` would write over a file the program reads (`input`, or what its standard
  // input reads, the keyboard included) or into what it writes to (its standard output or
  // error), which the lister started on the output would read back while it writes there.
  virtual bool writes_over_input(const std::string& output, const std::string& input) { return output == input; }
  // The file is the one standard output writes to: a lister would list its own output.
  virtual bool is_standard_output(const std::string& /*name*/) { return false; }
};

// The current directory of the process; names are passed to the system as they are (UTF-8).
class SystemFolder final : public Folder {
 public:
  std::unique_ptr<ByteSource> open_for_reading(const std::string& name) override;
  // Decided by what the name finally leads to, through its symbolic links once at the open: a
  // device or a FIFO is written where it is; a regular file, or a new one, is an entry of its
  // folder, and the link stays. In place, a failed write removes that file; a device that
  // fails every write (/dev/full) fails here.
  std::unique_ptr<ByteSink> create(const std::string& name) override;
  // A temporary file beside the file the name leads to, unnamed where the file system allows,
  // renamed over it at the first commit or on close; the replaced file's mode, and its owner and
  // group where the process may give them, stay. Once in place, a failed write cuts the file
  // back to what it held at the last commit.
  std::unique_ptr<ByteSink> create_whole(const std::string& name) override;
  bool writes_over_input(const std::string& output, const std::string& input) override;
  bool is_standard_output(const std::string& name) override;
};

// A file variable: closed, open for reading or open for writing.
class TextFile {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  // `block` is the buffer's size, at least 256 (tests take a small one to reach its edges).
  explicit TextFile(std::size_t block = kBlock);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // False when the file does not open; the file variable is then closed.
  bool open_for_reading(Folder& folder, const std::string& name);
  void create(Folder& folder, const std::string& name);
  void create_whole(Folder& folder, const std::string& name);
  // Hands what is buffered to the file and puts a file written whole in place as it is now.
  void commit();
  // Writes out what is buffered and closes; a closed file stays closed.
  void close();
  bool is_open() const { return source_ != nullptr || sink_ != nullptr; }

  // The next byte, every byte as it is stored; 26 at the physical end.
  std::uint8_t read_byte() {
    if (next_ == end_ && !refill()) return kEndOfFileByte;
    return buffer_[next_++];
  }
  // No byte left, or the next one is 26.
  bool at_end() {
    if (next_ == end_ && !refill()) return true;
    return buffer_[next_] == kEndOfFileByte;
  }
  // The characters up to the next line end, which is consumed; stops before a byte 26.
  std::string read_line();
  // The current line's characters buffered ahead, not consumed: all the rest of the line when
  // `whole`, else a full buffer of it, the line going on after them. Consume them with `skip`,
  // then the line end with `skip_line_end`; so a line of any length is read in bounded memory.
  struct LineAhead {
    std::string_view text;
    bool whole;
  };
  LineAhead line_ahead();
  // Consumes a CR LF, a LF or a CR; nothing before a byte 26 or at the physical end.
  void skip_line_end();
  // The next line a piece at a time, each at most a buffer long, handed to `take` in order;
  // the line end is consumed.
  template <typename Take>
  void read_line_pieces(Take take) {
    for (;;) {
      const LineAhead piece = line_ahead();
      take(piece.text);
      skip(piece.text.size());
      if (piece.whole) break;
    }
    skip_line_end();
  }
  // For scanning a block at a time: the bytes buffered ahead, refilled when none are left
  // (empty only at the physical end); `skip` consumes the first `count` of them.
  std::span<const std::uint8_t> ahead() {
    more();
    return {buffer_.get() + next_, end_ - next_};
  }
  void skip(std::size_t count) { next_ += count; }

  void write_byte(std::uint8_t byte) {
    if (end_ == block_) flush();
    buffer_[end_++] = byte;
  }
  void write(std::string_view bytes);
  // The text, then CR LF.
  void write_line(std::string_view text);
  // Hands what is buffered to the file now, so it is there even if the program is then ended
  // by a signal.
  void flush();

 private:
  bool refill();
  // Moves the unread bytes to the buffer's start and reads more after them; false at the
  // physical end.
  bool read_more();
  // Buffered bytes ahead, refilling when none are left; false at the physical end.
  bool more() { return next_ < end_ || refill(); }

  std::size_t block_;
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t next_ = 0;  // reading: the next unread byte
  std::size_t end_ = 0;   // reading: end of the bytes read in; writing: bytes buffered
  std::unique_ptr<ByteSource> source_;
  std::unique_ptr<ByteSink> sink_;
};

}  // namespace platform
