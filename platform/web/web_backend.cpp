#include "platform/web/web_backend.h"

#include <emscripten.h>

// The worker script (web/worker.js) defines self.edition: the key queue, the page's
// terminal and the end of a run. These imports are the only places the program waits.
EM_JS(void, web_output, (const char* bytes, int length), { self.edition.output(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(int, web_next_byte, (int timeout_ms),
      { return Asyncify.handleSleep(function(wakeUp) { self.edition.nextByte(timeout_ms, wakeUp); }); });
EM_JS(void, web_pause, (int ms), { Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, ms); }); });
EM_JS(void, web_end, (int status), { throw new self.edition.ProgramEnd(status); });

namespace platform {

void WebBackend::present(const Screen& screen) {
  const std::string bytes = renderer_.render(screen);
  if (!bytes.empty()) web_output(bytes.data(), static_cast<int>(bytes.size()));
}

int WebBackend::next_byte(int timeout_ms) { return web_next_byte(timeout_ms); }

void WebBackend::pause(int ms) { web_pause(ms); }

void WebBackend::end_program(int status) {
  web_end(status);
  __builtin_unreachable();
}

}  // namespace platform
