// The coder, fast as it is, writes exactly the bytes of the plain run-by-run algorithm, and
// decoding them gives the input back up to its first byte 26 after the first byte.
#include <string>

#include "fuzz_console.h"
#include "runlength/run_coding.h"

namespace {

// The coding one byte at a time: runs of 4 to 255 and every 0 coded, the last byte alone.
std::string plain_coding(const std::string& in) {
  std::size_t at = 0;
  auto next = [&]() -> unsigned char { return at < in.size() ? static_cast<unsigned char>(in[at++]) : 26; };
  auto at_end = [&] { return at >= in.size() || in[at] == 26; };
  std::string out(1, '\0');
  auto write_run = [&](unsigned char byte, int length) {
    if (length < 4 && byte != 0) {
      out.append(static_cast<std::size_t>(length), static_cast<char>(byte));
    } else {
      out += '\0';
      out += static_cast<char>(length);
      out += static_cast<char>(byte);
    }
  };
  unsigned char ahead = next();
  while (!at_end()) {
    const unsigned char byte = ahead;
    int length = 1;
    ahead = next();
    while (!at_end() && ahead == byte && length < 255) {
      ++length;
      ahead = next();
    }
    write_run(byte, length);
  }
  write_run(ahead, 1);
  return out;
}

std::string decoded(const std::string& coded) {
  fuzzing::require(!coded.empty(), "the marker is written");
  const char marker = coded[0];
  std::string text;
  for (std::size_t i = 1; i < coded.size();) {
    if (coded[i] != marker) {
      text += coded[i++];
      continue;
    }
    fuzzing::require(i + 2 < coded.size(), "a coded run is whole");
    text.append(static_cast<unsigned char>(coded[i + 1]), coded[i + 2]);
    i += 3;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto [input, coded] = fuzzing::convert(data, size, [](platform::TextFile& BE, platform::TextFile& KI) {
    runlength::Coder(BE, KI).run();
  });
  fuzzing::require(coded == plain_coding(input), "the bytes of the run-by-run coding");
  const std::size_t end = input.find('\x1a', 1);
  const std::string text = input.empty() ? std::string("\x1a") : input.substr(0, end);
  fuzzing::require(decoded(coded) == text, "decoding gives the input back");
  return 0;
}
