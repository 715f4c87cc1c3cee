#include "fuzz_console.h"

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/random.h"

namespace fuzzing {
namespace {

class PieceSource final : public platform::ByteSource {
 public:
  PieceSource(std::string bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
  std::size_t read(std::uint8_t* into, std::size_t room) override {
    const std::size_t n = std::min({room, piece_, bytes_.size() - next_});
    std::memcpy(into, bytes_.data() + next_, n);
    next_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t piece_;
  std::size_t next_ = 0;
};

class StringSink final : public platform::ByteSink {
 public:
  explicit StringSink(std::string& file) : file_(file) {}
  void write(const std::uint8_t* bytes, std::size_t count) override {
    file_.append(reinterpret_cast<const char*>(bytes), count);
  }
  void close() override {}

 private:
  std::string& file_;
};

}  // namespace

std::unique_ptr<platform::ByteSource> PieceFolder::open_for_reading(const std::string& name) {
  const auto file = files.find(name);
  if (file == files.end()) return nullptr;
  return std::make_unique<PieceSource>(file->second, piece_);
}

std::unique_ptr<platform::ByteSink> PieceFolder::create(const std::string& name) {
  std::string& file = files[name];
  file.clear();
  return std::make_unique<StringSink>(file);
}

int run_body(platform::ProgramBody body, FuzzBackend& backend, platform::Folder& folder,
             const std::vector<std::string>& arguments) {
  platform::Console console(backend);
  platform::SystemClock clock;
  platform::Random random;
  platform::RecordingLauncher launcher;
  platform::Machine machine{console, clock, random, arguments, folder, launcher};
  try {
    return body(machine);
  } catch (const platform::ProgramEnded& end) {
    return end.status;
  }
}

Conversion convert(const std::uint8_t* data, std::size_t size,
                   void (*convert)(platform::TextFile& input, platform::TextFile& output)) {
  PieceFolder folder(data[0] + std::size_t{1});
  Conversion conversion;
  conversion.input.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  folder.files["in"] = conversion.input;
  platform::TextFile BE, KI;
  require(BE.open_for_reading(folder, "in"), "the input opens");
  KI.create(folder, "out");
  convert(BE, KI);
  KI.close();
  conversion.output = folder.files["out"];
  return conversion;
}

std::vector<std::string> text_file_lines(const std::string& file) {
  std::vector<std::string> lines;
  const std::string text = file.substr(0, file.find('\x1a'));
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end;
    if (at < text.size()) at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
  }
  return lines;
}

void append(std::vector<int>& out, std::string_view text) {
  for (char c : text) out.push_back(static_cast<unsigned char>(c));
}

void append_title(std::vector<int>& out, std::string_view title) {
  const std::size_t field = title.size() / 2 + 40;
  if (title.size() < field) out.insert(out.end(), field - title.size(), ' ');
  append(out, title);
  append(out, "\r\n");
}

}  // namespace fuzzing
