#include "platform/console.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

Console* active_console = nullptr;

}  // namespace

Console::Console(ConsoleBackend& backend) : backend_(backend) { active_console = this; }

Console::~Console() {
  if (active_console == this) active_console = nullptr;
}

void Console::put(std::uint8_t byte) { backend_.wrote(byte, screen_.put(byte)); }

void Console::clear_screen() {
  screen_.clear();
  present();
}

void Console::set_window(int left, int top, int right, int bottom) { screen_.set_window(left, top, right, bottom); }
void Console::go_to(int x, int y) {
  screen_.go_to(x, y);
  present();
}
void Console::text_color(int color) { screen_.set_text_color(color); }
void Console::text_background(int color) { screen_.set_background(color); }
void Console::high_video() { screen_.set_intensity(true); }
void Console::low_video() { screen_.set_intensity(false); }

void Console::write(std::string_view text) {
  for (char c : text) put(static_cast<std::uint8_t>(c));
  present();
}

void Console::write_char(std::uint8_t byte) {
  put(byte);
  present();
}

void Console::writeln(std::string_view text) {
  for (char c : text) put(static_cast<std::uint8_t>(c));
  put('\r');
  put('\n');
  present();
}

void Console::write_int(std::int64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*" PRId64, width, value);
  write(buf);
}

void Console::write_uint(std::uint64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*" PRIu64, width, value);
  write(buf);
}

void Console::write_fixed(double value, int width, int decimals) {
  char buf[352];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  write(buf);
}

int Console::read_key() {
  while (keys_.empty()) {
    const int byte = backend_.next_byte(decoder_.waiting() ? KeyDecoder::kEscapeWaitMs : -1);
    if (byte >= 0) {
      decoder_.feed(static_cast<std::uint8_t>(byte), keys_);
      continue;
    }
    decoder_.timeout(keys_);
    if (byte == ConsoleBackend::kEndOfInput && keys_.empty()) {
      error_stop(kEndOfInputError, "A billentyűzetbemenet véget ért.");
    }
  }
  const int key = keys_.front();
  keys_.pop_front();
  scan_code_waiting_ = key == 0 && !keys_.empty();
  return key;
}

void Console::read_line() {
  // The scan code of a key that a key wait read half of is no typed character.
  if (scan_code_waiting_) read_key();
  editor_.clear();
  std::string echo;
  bool done = false;
  while (!done) {
    done = editor_.feed(read_key(), echo);
    if (!echo.empty()) {
      write(echo);
      echo.clear();
    }
  }
  pending_line_ = editor_.line();
}

std::string Console::read_text_line() {
  read_line();
  std::string line = std::move(pending_line_);
  pending_line_.clear();
  return line;
}

std::string Console::read_token() {
  auto is_separator = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  for (;;) {
    std::size_t start = 0;
    while (start < pending_line_.size() && is_separator(pending_line_[start])) ++start;
    if (start < pending_line_.size()) {
      std::size_t end = start;
      while (end < pending_line_.size() && !is_separator(pending_line_[end])) ++end;
      std::string token = pending_line_.substr(start, end - start);
      pending_line_.erase(0, end);
      return token;
    }
    read_line();
  }
}

void Console::error_stop(int code, std::string_view explanation) {
  char buf[64];
  const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  std::snprintf(buf, sizeof buf, "Runtime error %d at $%08" PRIXPTR, code, place & 0xFFFFFFFFu);
  if (screen_.where_x() != 1) {
    put('\r');
    put('\n');
  }
  writeln(buf);
  if (!explanation.empty()) writeln(utf8_to_cp852(explanation));
  backend_.end_program(code);
  std::abort();  // no backend returns from ending the program
}

void runtime_error(int code) {
  if (active_console != nullptr) active_console->error_stop(code);
  std::fprintf(stderr, "Runtime error %d\n", code);
  _exit(code);
}

}  // namespace platform
