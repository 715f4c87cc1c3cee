// Whatever is typed or piped, every number prompt returns only a value within its bounds, a
// typed line holds at most 255 characters, and the end of input is the end-of-input stop.
#include <string_view>

#include "fuzz_console.h"
#include "toolkit/beolvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  using Keyboard = test_doubles::TestBackend::Keyboard;
  test_doubles::TestBackend backend(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                                    (data[0] & 1) != 0 ? Keyboard::terminal : Keyboard::piped);
  platform::Console console(backend);
  try {
    for (;;) {
      std::int16_t s = 0;
      toolkit::BEOLVAS_signed(console, "N (1..16):", s, 1, 16);
      fuzzing::require(s >= 1 && s <= 16, "signed answer within 1..16");
      toolkit::BEOLVAS_signed(console, "M:", s, -5, -1);
      fuzzing::require(s >= -5, "signed answer from -5 with no upper bound");
      std::uint16_t u = 0;
      toolkit::BEOLVAS_unsigned(console, "N (0..30):", u, 0, 30);
      fuzzing::require(u <= 30, "unsigned answer within 0..30");
      toolkit::BEOLVAS_unsigned_with_bounds(console, "K", u, 3, 20);
      fuzzing::require(u >= 3 && u <= 20, "unsigned answer within 3..20");
      fuzzing::require(console.read_text_line().size() <= 255, "a typed line of at most 255");
      const int key = console.read_key();
      fuzzing::require(key >= 0 && key <= 255, "a key read as a byte");
    }
  } catch (const test_doubles::ProgramEnded& end) {
    fuzzing::require(end.status == platform::stop_number::kReadError, "only the end of input ends it");
  }
  return 0;
}
