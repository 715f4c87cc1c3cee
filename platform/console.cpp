#include "platform/console.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/language.h"
#include "platform/unfinished_files.h"

namespace platform {
namespace {

Console* active_console = nullptr;

}  // namespace

// A console made while another is active, as a lister's in its converter's process, hands
// the error stops back to that one when it ends.
Console::Console(ConsoleBackend& backend) : backend_(backend), outer_(active_console) { active_console = this; }

// A CR LF stays one line end when the CR was this program's last key: the program that
// started this one, or the next in a script, gets no key of its LF.
Console::~Console() {
  if (decoder_.forget_cr()) backend_.drop_line_feed();
  if (active_console == this) active_console = outer_;
}

void Console::put(std::uint8_t byte) { backend_.wrote(byte, screen_.put(byte)); }
void Console::put_symbol(std::uint8_t byte) { backend_.wrote(byte, screen_.put_symbol(byte)); }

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

void Console::write_symbols(std::string_view text) {
  for (char c : text) put_symbol(static_cast<std::uint8_t>(c));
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

int Console::next_key() {
  while (keys_.empty()) {
    const int byte = backend_.next_byte(decoder_.waiting() ? KeyDecoder::kEscapeWaitMs : -1);
    if (byte >= 0) {
      decoder_.feed(static_cast<std::uint8_t>(byte), keys_);
      continue;
    }
    decoder_.timeout(keys_);
    if (byte == ConsoleBackend::kEndOfInput && keys_.empty()) return ConsoleBackend::kEndOfInput;
  }
  const int key = keys_.front();
  keys_.pop_front();
  scan_code_waiting_ = key == 0 && !keys_.empty();
  return key;
}

void Console::end_of_input() { error_stop(stop_number::kReadError, tr_utf8("A billentyűzetbemenet véget ért.")); }

int Console::read_key() {
  const int key = next_key();
  if (key == ConsoleBackend::kEndOfInput) end_of_input();
  return key == KeyDecoder::kNoCharacter ? '?' : key;
}

// Backspace goes back up a row the line wrapped onto.
void Console::step_back() {
  const Window& window = screen_.window();
  if (screen_.cursor_x() > window.left) {
    put('\b');
  } else if (screen_.cursor_y() > window.top) {
    screen_.go_to(window.right - window.left + 1, screen_.where_y() - 1);
  }
}

void Console::echo(LineEditor::Echo what) {
  switch (what) {
    case LineEditor::Echo::none: return;
    case LineEditor::Echo::typed:  // as its symbol, also a control character
      put_symbol(static_cast<std::uint8_t>(editor_.line().back()));
      break;
    case LineEditor::Echo::erased:
      step_back();
      put(' ');
      step_back();
      break;
    case LineEditor::Echo::ended:
      put('\r');
      put('\n');
      break;
  }
  present();
}

void Console::edit_line(std::size_t capacity) {
  // The scan code of a key that a key wait read half of is no typed character.
  if (scan_code_waiting_) next_key();
  editor_.clear(capacity);
  for (;;) {
    const int key = next_key();
    if (key == ConsoleBackend::kEndOfInput) {
      if (editor_.line().empty()) end_of_input();
      echo(LineEditor::Echo::ended);
      return;
    }
    const LineEditor::Echo what = editor_.feed(key);
    echo(what);
    if (what == LineEditor::Echo::ended) return;
  }
}

std::string Console::read_text_line(std::size_t capacity) {
  edit_line(capacity);
  pending_line_.clear();
  return editor_.line();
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
    edit_line();
    // What a person saw is what counts; unseen piped bytes never make another number.
    pending_line_ = backend_.keyboard_is_terminal() ? editor_.line() : editor_.whole_tokens();
  }
}

std::string error_stop_text(int code, const void* place) {
  char buf[64];
  const auto address = reinterpret_cast<std::uintptr_t>(place) & 0xFFFFFFFFu;
  std::snprintf(buf, sizeof buf, "Runtime error %d at $%08" PRIXPTR, code, address);
  return buf;
}

void Console::error_stop(int code, std::string_view explanation, const void* place) {
  const std::string text = error_stop_text(code, place != nullptr ? place : __builtin_return_address(0));
  if (screen_.where_x() != 1) {
    put('\r');
    put('\n');
  }
  writeln(text);
  if (!explanation.empty()) writeln(utf8_to_cp852(explanation));
  backend_.end_program(code);
  std::abort();  // no backend returns from ending the program
}

void runtime_error_at(int code, const void* place) {
  if (active_console != nullptr) active_console->error_stop(code, {}, place);
  unfinished_files::remove_all();
  std::fprintf(stderr, "%s\n", error_stop_text(code, place).c_str());
  std::_Exit(code);
}

void runtime_error(int code) { runtime_error_at(code, __builtin_return_address(0)); }

}  // namespace platform
