// Any keyboard bytes, with pauses anywhere, give only keys the console knows: characters of
// code page 852, or 0 and a scan code; after a pause and a line end, typing is plain again.
#include <deque>

#include "fuzz_console.h"
#include "platform/key_decoder.h"

namespace {

void check_keys(const std::deque<int>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int key = keys[i];
    fuzzing::require((key >= 0 && key <= 255) || key == platform::KeyDecoder::kNoCharacter, "a key in range");
    if (key == 0) {
      fuzzing::require(i + 1 < keys.size(), "a scan code follows the 0");
      ++i;
      fuzzing::require(keys[i] >= 1 && keys[i] <= 255, "a scan code in range");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  platform::KeyDecoder decoder;
  std::deque<int> keys;
  // The first byte says after which bytes the escape wait runs out.
  unsigned pauses = data[0] | 1u;
  for (std::size_t i = 1; i < size; ++i) {
    decoder.feed(data[i], keys);
    pauses = pauses * 1103515245u + 12345u;
    if (decoder.waiting() && (pauses >> 28) == 0) decoder.timeout(keys);
  }
  decoder.timeout(keys);
  fuzzing::require(!decoder.waiting(), "a pause ends every sequence");
  check_keys(keys);
  keys.clear();
  for (std::uint8_t byte : {'\r', '5', 'a'}) decoder.feed(byte, keys);
  fuzzing::require(keys == std::deque<int>{13, '5', 'a'}, "plain typing after a line end");
  return 0;
}
