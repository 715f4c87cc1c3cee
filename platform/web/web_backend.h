#pragma once
// The console backend of the browser edition: the program runs in a Web Worker, its screen
// goes to the page's terminal as the same ANSI bytes a real terminal gets, and its keys come
// as messages from the page. A key wait hands control back to the worker's event loop until
// the next key message arrives (Asyncify), so nothing polls.
#include "platform/ansi_renderer.h"
#include "platform/console.h"

namespace platform {

class WebBackend final : public ConsoleBackend {
 public:
  WebBackend() : renderer_(true) {}

  void present(const Screen& screen) override;
  int next_byte(int timeout_ms) override;
  bool keyboard_is_terminal() const override { return true; }
  void pause(int ms) override;
  void take_back_terminal() override { renderer_.forget(); }
  [[noreturn]] void end_program(int status) override;

 private:
  AnsiRenderer renderer_;
};

}  // namespace platform
