#include "pages/conversion.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "pages/word_finder.h"
#include "toolkit/toolbox.h"

namespace leafmake {
namespace {

using platform::TextFile;

constexpr std::int32_t kTextLinesPerPage = 20;
constexpr std::size_t kLineLimit = 77;
constexpr std::string_view kPageEndLine = "\f";
constexpr std::string_view kPageEndCommand = "#12";

std::size_t leading_spaces(std::string_view S) { return std::min(S.find_first_not_of(' '), S.size()); }

std::string_view trimmed(std::string_view S) {
  S.remove_prefix(leading_spaces(S));
  return S.substr(0, S.find_last_not_of(' ') + 1);
}

// An output line is a stretch of its input line: whole words, each with the separator run
// after it, taken while a word ends within the first 76 characters (so the line stays shorter
// than 77 before its separators); a first word that ends later is placed alone all the same,
// since the rule alone would never place it. Only the page's line count is kept: each line
// goes to the output as soon as it is known, so a line of any length streams through.
class Reflow {
 public:
  Reflow(TextFile& BE, TextFile& KI) : BE_(BE), KI_(KI) {}

  void run() {
    while (!toolkit::FAJLVEGE(BE_)) {
      TextFile::LineAhead ahead = BE_.line_ahead();
      if (!page_end_command(ahead)) reflow_line(ahead);
      BE_.skip_line_end();
    }
  }

 private:
  // What the open output line goes on with until its end: the rest of its last word, then
  // that word's separator run; `none` when the next character starts a new output line.
  enum class Tail { none, word, separators };

  // The rest of the line, `ahead` being its start.
  void reflow_line(TextFile::LineAhead ahead) {
    for (;;) {
      BE_.skip(place(ahead.text, ahead.whole));
      if (ahead.whole) break;
      ahead = BE_.line_ahead();
    }
    close_line();
  }

  // Places what of the line's characters `text` decides and returns how many that is: all of
  // them when `whole`, else all but a word that may still fit, which waits for more of the
  // line behind it. A text that is not `whole` fills the input buffer (256 or more).
  std::size_t place(std::string_view text, bool whole) {
    std::size_t at = 0;
    while (at < text.size()) {
      const std::string_view rest = text.substr(at);
      switch (tail_) {
        case Tail::none: {
          if (!whole && rest.size() <= kLineLimit) return at;
          open_line();
          const std::size_t fitting = fitting_words(rest);
          write(rest.substr(0, fitting));
          at += fitting;
          tail_ = fitting > 0 || is_separator(rest.front()) ? Tail::separators : Tail::word;
          break;
        }
        case Tail::word: {
          const std::size_t end = next_separator(rest, 0);
          write(rest.substr(0, end));
          at += end;
          if (end < rest.size()) tail_ = Tail::separators;
          break;
        }
        case Tail::separators: {
          std::size_t end = 0;
          while (end < rest.size() && is_separator(rest[end])) ++end;
          write(rest.substr(0, end));
          at += end;
          if (end < rest.size()) close_line();  // a word starts the next line
          break;
        }
      }
    }
    return at;
  }

  // The length of the words that fit on a line starting `rest` (up to the last word ending
  // within its first 76 characters), 0 when none does. `rest` holds 77 characters or more, or
  // all the rest of the line.
  static std::size_t fitting_words(std::string_view rest) {
    for (std::size_t end = std::min(rest.size(), kLineLimit - 1); end > 0; --end) {
      if (!is_separator(rest[end - 1]) && (end == rest.size() || is_separator(rest[end]))) return end;
    }
    return 0;
  }

  // True when the line, `ahead` being its start, is "#12" with spaces around it, which ends
  // the page and is consumed but for its line end. Short lines are seen whole. A line longer
  // than the input buffer is the command only when more spaces than the buffer holds lie
  // around "#12"; those are counted as they stream and, when the line is text after all,
  // placed as the reflow would, with `ahead` left at the rest.
  bool page_end_command(TextFile::LineAhead& ahead) {
    std::uint64_t before = 0;
    for (std::size_t n = leading_spaces(ahead.text); !ahead.whole && n >= kLineLimit; n = leading_spaces(ahead.text)) {
      BE_.skip(n);
      before += n;
      ahead = BE_.line_ahead();
    }
    if (ahead.whole) {
      if (trimmed(ahead.text) == kPageEndCommand) {
        BE_.skip(ahead.text.size());
        end_page();
        return true;
      }
      place_spaces_line_start(before);
      return false;
    }
    const std::size_t spaces = leading_spaces(ahead.text);
    const std::string_view after_spaces = ahead.text.substr(spaces);
    if (!after_spaces.starts_with(kPageEndCommand) ||
        leading_spaces(after_spaces.substr(3)) != after_spaces.size() - 3) {
      place_spaces_line_start(before);
      return false;
    }
    BE_.skip(spaces + kPageEndCommand.size());
    before += spaces;
    const std::uint64_t after = skip_spaces();
    ahead = BE_.line_ahead();
    if (ahead.whole && ahead.text.empty()) {
      end_page();
      return true;
    }
    place_spaces_line_start(before);
    if (before > 0 && before + kPageEndCommand.size() >= kLineLimit) close_line();
    if (!open_) open_line();
    write(kPageEndCommand);
    write_spaces(after);
    tail_ = Tail::separators;
    return false;
  }

  // Consumes the spaces at the line's front, however many, and returns how many.
  std::uint64_t skip_spaces() {
    std::uint64_t count = 0;
    for (;;) {
      const TextFile::LineAhead ahead = BE_.line_ahead();
      const std::size_t n = leading_spaces(ahead.text);
      BE_.skip(n);
      count += n;
      if (ahead.whole || n < ahead.text.size()) return count;
    }
  }

  // The spaces a line starts with, when there were too many for any word to fit after them.
  void place_spaces_line_start(std::uint64_t count) {
    if (count == 0) return;
    open_line();
    write_spaces(count);
    tail_ = Tail::separators;
  }

  void open_line() {
    if (lines_on_page_ == kTextLinesPerPage) end_page();
    ++lines_on_page_;
    open_ = true;
  }

  void close_line() {
    if (!open_) return;
    toolkit::KARAKTERIR(KI_, '\r');
    toolkit::KARAKTERIR(KI_, '\n');
    open_ = false;
    tail_ = Tail::none;
  }

  void end_page() {
    toolkit::SORIR(KI_, kPageEndLine);
    lines_on_page_ = 0;
  }

  void write(std::string_view S) { KI_.write(S); }

  void write_spaces(std::uint64_t count) {
    static constexpr std::string_view kSpaces = "                                                                ";
    for (; count > 0; count -= std::min<std::uint64_t>(count, kSpaces.size())) {
      write(kSpaces.substr(0, std::min<std::uint64_t>(count, kSpaces.size())));
    }
  }

  TextFile& BE_;
  TextFile& KI_;
  std::int32_t lines_on_page_ = 0;  // LAPHOSSZ of the page being filled
  bool open_ = false;               // an output line is being written
  Tail tail_ = Tail::none;
};

}  // namespace

void convert_to_pages(TextFile& BE, TextFile& KI) {
  Reflow reflow(BE, KI);
  reflow.run();
}

}  // namespace leafmake
