#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "runlength/run_coding.h"
#include "testing/memory_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string as_text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
Bytes as_bytes(const std::string& text) { return {text.begin(), text.end()}; }

Bytes coded(const Bytes& input) {
  test_doubles::MemoryFolder folder;
  folder.files["in"] = as_text(input);
  platform::TextFile in;
  platform::TextFile out;
  EXPECT_TRUE(in.open_for_reading(folder, "in"));
  out.create(folder, "in.fhk");
  runlength::Coder(in, out).run();
  in.close();
  out.close();
  return as_bytes(folder.files["in.fhk"]);
}

// What any reader of the format gets back: the marker from the first byte, then the items.
Bytes decoded(const Bytes& file) {
  Bytes out;
  for (std::size_t i = 1; i < file.size(); ++i) {
    if (file[i] != file[0]) {
      out.push_back(file[i]);
    } else if (i + 2 < file.size()) {
      out.insert(out.end(), file[i + 1], file[i + 2]);
      i += 2;
    } else {
      ADD_FAILURE() << "a coded run cut off at offset " << i;
      break;
    }
  }
  return out;
}

Bytes repeated(std::uint8_t byte, std::size_t count) { return Bytes(count, byte); }
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ByteCase {
  const char* what;
  Bytes input;
  Bytes output;
};

TEST(RunCoding, ByteCases) {
  const std::uint8_t A = 0x41, B = 0x42;
  const std::vector<ByteCase> cases = {
      {"ABC", {A, B, 0x43}, {0, A, B, 0x43}},
      {"six A and B", repeated(A, 6) + Bytes{B}, {0, 0, 6, A, B}},
      {"a run of three", {A, A, A, B}, {0, A, A, A, B}},
      {"four A: the final run as literals", repeated(A, 4), {0, A, A, A, A}},
      {"five A", repeated(A, 5), {0, 0, 4, A, A}},
      {"256 A", repeated(A, 256), {0, 0, 255, A, A}},
      {"260 A", repeated(A, 260), {0, 0, 255, A, 0, 4, A, A}},
      {"300 A and B", repeated(A, 300) + Bytes{B}, {0, 0, 255, A, 0, 45, A, B}},
      {"one byte", {A}, {0, A}},
      {"empty: the 26 read at the end", {}, {0, 26}},
      {"26 ends the input", {A, 26, B, B, B, B, B}, {0, A}},
      {"26 as the first byte is coded", {26, A, B}, {0, 26, A, B}},
      {"a count of 26", repeated(A, 26) + Bytes{B}, {0, 0, 26, A, B}},
      {"a single 0 is a coded run", {A, 0, B}, {0, A, 0, 1, 0, B}},
      {"three 0", {A, 0, 0, 0, B}, {0, A, 0, 3, 0, B}},
      {"a final 0", {A, 0}, {0, A, 0, 1, 0}},
      {"only 0", {0}, {0, 0, 1, 0}},
      {"a final run of 0", repeated(0, 3), {0, 0, 2, 0, 0, 1, 0}},
      {"a long run of 0", repeated(0, 300), {0, 0, 255, 0, 0, 44, 0, 0, 1, 0}},
  };
  for (const ByteCase& c : cases) EXPECT_EQ(coded(c.input), c.output) << c.what;
}

// The coder as the format describes it, a byte at a time: greedy runs of at most 255 over all
// but the last byte, runs of 4 or more and every 0 coded, the last byte by itself.
Bytes coded_byte_by_byte(const Bytes& input) {
  Bytes data(input.begin(), input.end());
  const auto end = std::find(data.begin() + std::min<std::size_t>(1, data.size()), data.end(), 26);
  data.erase(end, data.end());
  if (data.empty()) data.push_back(26);  // read at the physical end
  Bytes out = {0};
  auto put = [&](std::uint8_t byte, std::size_t count) {
    if (count < 4 && byte != 0) {
      out.insert(out.end(), count, byte);
    } else {
      out.insert(out.end(), {0, static_cast<std::uint8_t>(count), byte});
    }
  };
  std::size_t i = 0;
  while (i + 1 < data.size()) {
    std::size_t n = 1;
    while (i + n + 1 < data.size() && data[i + n] == data[i] && n < 255) ++n;
    put(data[i], n);
    i += n;
  }
  put(data.back(), 1);
  return out;
}

// Long inputs cross the blocks of the file buffers, where the coder's block scan hands over
// to its byte-wise run routines; every input gives the bytes of the byte-wise coder.
TEST(RunCoding, RandomInputsGiveTheFormatsBytesAndDecodeBackToThemselves) {
  std::mt19937 random(20261220);
  auto draw = [&](unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random); };
  for (int round = 0; round < 3000; ++round) {
    const bool long_one = round % 300 == 0;
    const std::size_t length = long_one ? 3 * platform::TextFile::kBlock + draw(1000) : 1 + draw(600);
    const unsigned alphabet = 1 + draw(round % 3 == 0 ? 3 : 256);  // few letters: many runs
    Bytes input;
    while (input.size() < length) {
      std::uint8_t byte = static_cast<std::uint8_t>(draw(alphabet) * 37 % 256);
      if (byte == platform::kEndOfFileByte) byte = 0;
      const std::size_t run = draw(8) == 0 ? 1 + draw(600) : 1 + draw(3);
      input.insert(input.end(), std::min(run, length - input.size()), byte);
    }
    const Bytes file = coded(input);
    ASSERT_EQ(file, coded_byte_by_byte(input)) << "round " << round << ", " << length << " bytes";
    ASSERT_EQ(decoded(file), input) << "round " << round;
  }
}

// Where the block scan copies many bytes at once, and where it hands over at a block end.
TEST(RunCoding, AByte26InALongInputEndsIt) {
  for (const std::size_t at : {std::size_t{1000}, platform::TextFile::kBlock - 2, platform::TextFile::kBlock + 1}) {
    Bytes letters;
    for (std::size_t i = 0; i < at; ++i) letters.push_back(static_cast<std::uint8_t>('a' + i % 26));
    const Bytes input = letters + Bytes{26} + letters;
    EXPECT_EQ(coded(input), Bytes{0} + letters) << "26 at " << at;
  }
}

TEST(RunCoding, TextWithoutRunsIsCopiedBehindTheMarker) {
  Bytes text;
  for (std::size_t i = 0; text.size() < 2 * platform::TextFile::kBlock + 5; ++i) {
    for (char c : std::string("Egy kis szöveg, ismétlések nélkül.\r\n")) text.push_back(static_cast<std::uint8_t>(c));
  }
  EXPECT_EQ(coded(text), Bytes{0} + text);
}

}  // namespace
