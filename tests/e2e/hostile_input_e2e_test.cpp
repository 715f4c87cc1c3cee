// Every prompt of the nine programs against what a keyboard, a paste or a script can send:
// after each, the prompt is back, alone on its line with the cursor after it, and a good
// answer still goes through; at the end of input the program stops with the end-of-input
// error and one line that says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 30s;

struct Prompt {
  const char* program;
  std::vector<std::string> arguments;
  std::string reach;  // the keys that lead to the prompt
  std::string shown;  // the prompt as the screen shows it
  bool single_key;    // a key prompt: it asks again after every key that is no answer
  std::string answer;
  std::string next;  // shown once the answer is taken
};

std::string pasted_lines() {
  std::string burst;
  const char* const ends[] = {"\r\n", "\n", "\r"};  // never two line ends together: no empty line
  for (int i = 0; i < 300; ++i) burst += std::string("alma szilva eper ;") + ends[i % 3];
  return burst;
}

// Without digits, K or N, a line end alone or a signal key: none is an answer to any prompt.
const struct Hostile {
  const char* what;
  std::string bytes;
} kHostile[] = {
    {"a 100 000-character line", std::string(100000, 'a')},
    {"control bytes", std::string("\0\1\2\4\5\6\7\b\t\v\f\16\17\20\21\22\23\24\25\26\27\30\31\35\36\37\177", 27)},
    {"invalid UTF-8", "\xff\xfe\xc3\x28\xed\xa0\x80\xf8\x88\x80\x80\x80\xc0\xaf\xe2\x82"},
    {"arrow and function keys", "\x1b[A\x1b[B\x1b[C\x1b[D\x1bOP\x1bOS\x1b[15~\x1b[24~\x1b[1;5A\x1b[H\x1b[3~\x1b[[A"},
    {"Esc", "\x1b"},
    {"bracketed paste", "\x1b[200~alma\r\nszilva eper\x1b[201~"},
    {"a burst of pasted lines", pasted_lines()},
};

void PrintTo(const Prompt& p, std::ostream* out) { *out << p.program << " at " << p.shown; }

const Prompt kPrompts[] = {
    {"Partbench", {}, "", " N [1..16]:", false, "1\r", " 1000 | "},
    {"Choosebench", {}, "", " N [1..25]:", false, "1\r", "  0 | "},
    {"Fibbench", {}, "", " N [0..30]:", false, "1\r", "   0 |"},
    {"Scanbench", {}, "", "Sorozathossz [11..100000]:", false, "11\r", "A sorozat"},
    {"Scanbench", {}, "11\r i n n ", "Rendezetlenségi fok (0..1; ajánlott:0.09091):", false, "1\r", "Keverés...OK."},
    {"Rectrace", {}, "", "N [0..20]:", false, "3\r", "Fakt(3):"},
    {"Rectrace", {}, "3\r  ", "K [0..3]:", false, "1\r", "BinomP(3,1):"},
    {"Runpack", {}, "", "A tömörítendő fájl (Proba):", false, "jo\r", "\"jo\" fájl konverziója"},
    {"Leafmake", {}, "", "Listázandó fájl (Proba):", false, "jo\r", "\"jo\" fájl konverziója"},
    {"Runview", {}, "", "Listázandó fájl (_.fhk):", false, "jo.fhk\r", "Listázás-mód"},
    {"Runview", {"jo.fhk"}, "", "Listázás-mód (K[ódolt]/N[ormál]):", true, "n", "\"jo.fhk\"-listázás -- 1"},
    {"Leafview", {}, "", "Listázandó fájl (_.page):", false, "jo.page\r", "\"jo.page\"-listázás -- 1"},
};

// Characters of a row (one cell each here) and its first n characters.
std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
std::string first_characters(const std::string& utf8, std::size_t n) {
  std::size_t at = 0;
  for (; at < utf8.size(); ++at) {
    if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && n-- == 0) break;
  }
  return utf8.substr(0, at);
}

// The screen's text up to the cursor, rows laid end to end as the output wrapped them.
std::string text_before_cursor(const e2e::PtySession& s) {
  std::string text;
  for (int y = 1; y < s.cursor_row(); ++y) {
    const std::string row = s.row(y);
    text +=
        row + std::string(e2e::PtySession::kCols - std::min<std::size_t>(e2e::PtySession::kCols, characters(row)), ' ');
  }
  return text + first_characters(s.row(s.cursor_row()), static_cast<std::size_t>(s.cursor_col() - 1));
}

class EveryPrompt : public ::testing::TestWithParam<Prompt> {
 protected:
  void SetUp() override {
    scratch_.write("jo", "Jó szöveg.\r\n");
    scratch_.write("jo.fhk", std::string("\0Jó\r\n", 6));
    scratch_.write("jo.page", "Jó lap.\r\n");
  }

  std::vector<std::string> argv() const {
    std::vector<std::string> argv{e2e::program(GetParam().program)};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    return argv;
  }

  // The prompt is the last thing written; a line prompt stands on a line of its own, once for
  // every bad number the line held (the rest of a line is read without a new line).
  static bool asks(const e2e::PtySession& s, const Prompt& p) {
    if (!text_before_cursor(s).ends_with(p.shown)) return false;
    if (p.single_key) return true;
    const std::string text = s.row(s.cursor_row());
    std::string_view row = text;
    while (row.starts_with(p.shown)) row.remove_prefix(p.shown.size());
    return row.empty();
  }

  // Everything typed is read and the output has come to rest at the prompt.
  static bool settles_asking(e2e::PtySession& s, const Prompt& p) {
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < give_up) {
      const std::size_t received = s.raw_output().size();
      s.pump(150ms);
      if (s.raw_output().size() == received && s.pending_input() == 0 && asks(s, p)) return true;
    }
    return false;
  }

  testing_support::ScratchFolder scratch_{"hostile_input"};
  const std::string& dir_ = scratch_.path();
};

TEST_P(EveryPrompt, AsksAgainAfterHostileInputTakesAGoodAnswerAndStopsAtTheEndOfInput) {
  const Prompt& p = GetParam();
  {
    e2e::PtySession s(argv(), {}, dir_);
    s.send(p.reach);
    ASSERT_TRUE(s.wait_for([&] { return asks(s, p); }, kPatience)) << s.screen_text();
    for (const Hostile& h : kHostile) {
      SCOPED_TRACE(h.what);
      s.send(h.bytes);
      s.pump(100ms);  // longer than the wait that makes a lone Esc a key
      s.send(p.single_key ? "q" : "q\r");
      ASSERT_TRUE(settles_asking(s, p)) << s.screen_text();
      ASSERT_TRUE(s.running());
    }
    s.send(p.answer);
    ASSERT_TRUE(s.wait_for_text(p.next, kPatience)) << "a good answer still goes through\n" << s.screen_text();
  }
  // The input ends in the middle of a line: the line is an answer, then the input is gone.
  e2e::PipedRun run;
  run.argv = argv();
  run.folder = dir_;
  run.input = p.reach + "q";
  const auto r = e2e::run_piped(run);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 100);
  const std::string ending = "A billentyűzetbemenet véget ért.\n";
  ASSERT_TRUE(r.out.ends_with(ending)) << r.out;
  const std::string before = r.out.substr(0, r.out.size() - ending.size());
  const std::string stop_line = before.substr(before.rfind('\n', before.size() - 2) + 1);
  EXPECT_TRUE(stop_line.starts_with("Runtime error 100 at $")) << stop_line;
  EXPECT_NE(before.rfind(p.shown), std::string::npos) << "asked again after the part of a line";
}

INSTANTIATE_TEST_SUITE_P(NinePrograms, EveryPrompt, ::testing::ValuesIn(kPrompts),
                         [](const ::testing::TestParamInfo<Prompt>& case_info) {
                           return std::string(case_info.param.program) + "_" + std::to_string(case_info.index);
                         });

}  // namespace
