/*
 * Feeds scripted replies and keys to the recursion program, then compares its screen, exit status
 * and SVG call trees with fixed expectations. The earlier tests spell out the rows through small
 * formatters that repeat the program's column layout. The later ones read label, call count and
 * depth back from the screen and look for the same texts in the picture's attributes, so that
 * screen and drawing check each other. Input that runs out while a key is awaited ends a run with
 * status 100, which some tests use to stop it at a chosen block.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "recursion/rectrace.h"
#include "support/program_run.h"
#include "support/svg_document.h"
#include "testing/controlled_clock.h"
#include "testing/memory_folder.h"

namespace {

// A typed string mixes replies ended by \r with single keys that let the program go on, so one
// character too few leaves the run waiting.
testing_support::ProgramRun run_rectrace(const std::string& typed) {
  test_doubles::ControlledClock clock;
  return testing_support::run_program(rectrace::run, typed, clock);
}

// The line is 4 + 10 + 8 + 14 + 8 = 44 columns wide as long as both numbers fit in eight digits;
// the colour checks rely on that width.
std::string counts(unsigned calls, unsigned depth) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "    hívásszám:%8u, max.mélység:%8u", calls, depth);
  return buf;
}

// The width of 8 is a minimum: 24 gets six leading blanks, while the 19 digits of Fakt(20) simply
// make the row longer.
std::string labelled(const std::string& label, unsigned long long value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%8llu", label.c_str(), value);
  return buf;
}

// One move takes 3 + 5 + 2 + 5 + 1 = 16 columns, so five moves fill a row of 80. This holds only
// while each peg name is padded to five columns.
std::string move(const char* from, const char* to) { return std::string("   ") + from + "->" + to + "|"; }
const char* const L = " Bal ";
const char* const M = "Közép";
const char* const R = "Jobb ";

// Replies 4 and 2, a key after each of the five blocks.
const std::string kWorkedExample = "4\rab2\rcde";

TEST(RectraceDialogue, WorkedExampleWithTheFourDiscTrace) {
  const auto run = run_rectrace(kWorkedExample);
  EXPECT_EQ(run.status, 0);
  // Fakt(4) calls itself down to 0, which makes 5 calls. BinomP(4,2) adds up 6 ones, so its tree
  // has 6 leaves and 5 inner calls, 11 in all. Hanoi(4) counts its calls with no discs too: 2^5 -
  // 1 = 31 calls at depth 5 for 15 moves, which fill exactly three rows and leave no empty one
  // before the result.
  const std::vector<std::string> expected = {
      std::string(35, ' ') + "Rekurziók",
      "",
      "",
      "N [0..20]:4",
      labelled("Fakt(4):", 24),
      counts(5, 5),
      labelled("Fibo(4):", 3),
      counts(9, 4),
      "",
      "K [0..4]:2",
      labelled("BinomP(4,2):", 6),
      counts(11, 4),
      labelled("BinomS(4,2):", 6),
      counts(3, 3),
      "",
      "Hanoi(4) nyomkövetése:",
      move(L, M) + move(L, R) + move(M, R) + move(L, M) + move(R, L),
      move(R, M) + move(L, M) + move(L, R) + move(M, R) + move(M, L),
      move(R, L) + move(M, R) + move(L, M) + move(L, R) + move(M, R),
      "Hanoi(4):",
      counts(31, 5),
      "",
  };
  EXPECT_EQ(run.rows(1, 22), expected) << run.screen_text();
  for (int y : {5, 7, 11, 13, 20}) {
    EXPECT_EQ(run.attr(1, y), 0x0F) << "label of row " << y << " in high intensity";
    // These label rows are plain ASCII, so the byte length of the row is also the column of its
    // last character.
    EXPECT_EQ(run.attr(static_cast<int>(run.row(y).size()), y), 0x0F) << "value of row " << y;
  }
  for (int y : {6, 8, 12, 14, 21}) {
    EXPECT_EQ(run.attr(1, y), 0x07) << "count line of row " << y;
    // Column 44 holds the last digit of the depth. The byte length would not do here, because the
    // accented letters take more than one byte each.
    EXPECT_EQ(run.attr(44, y), 0x07) << "count line of row " << y;
  }
}

TEST(RectraceDialogue, TheLastBlockWaitsForAKey) {
  // Dropping the final e takes away the key after the Hanoi block, whose lines must already be on
  // the screen by then.
  const auto run = run_rectrace(kWorkedExample.substr(0, kWorkedExample.size() - 1));
  EXPECT_EQ(run.status, 100) << "the input ended while it waited";
  EXPECT_EQ(run.row(21), counts(31, 5));
}

// A refused reply stays visible and the question comes again on the next row. The upper bound for
// K is the accepted N, so 4 is refused after N = 3 while 3 itself is taken.
TEST(RectraceDialogue, RefusedRepliesThenTheThreeDiscTrace) {
  const auto run = run_rectrace("21\r-1\rabc\r3\rab4\r3\rcde");
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> expected = {
      "N [0..20]:21",
      "N [0..20]:-1",
      "N [0..20]:abc",
      "N [0..20]:3",
      labelled("Fakt(3):", 6),
      counts(4, 4),
      labelled("Fibo(3):", 2),
      counts(5, 3),
      "",
      "K [0..3]:4",
      "K [0..3]:3",
      labelled("BinomP(3,3):", 1),
      counts(1, 1),
      labelled("BinomS(3,3):", 1),
      counts(4, 4),
      "",
      "Hanoi(3) nyomkövetése:",
      move(L, R) + move(L, M) + move(R, M) + move(L, R) + move(M, L),
      move(M, R) + move(L, R),
      "Hanoi(3):",
      counts(15, 4),
      "",
  };
  // The 22 expected rows end exactly on the bottom row, 25; one more row of output would scroll
  // the screen and shift them all.
  EXPECT_EQ(run.rows(4, 25), expected) << run.screen_text();
}

struct Edge {
  std::string typed;
  std::vector<std::string> rows;  // from row 4 on
};

// Covers both ends of the range for N and a value between them. With 0 discs the trace has a
// heading but no moves; with 7 and 20 there is no trace, and the Hanoi result follows the binomial
// block directly.
TEST(RectraceDialogue, EdgesOfTheInputRange) {
  // The counts follow from the results: BinomP takes 2 * 35 - 1 = 69 calls for 35, BinomS takes K
  // + 1, and Hanoi takes 2^(N+1) - 1, which is 2097151 for 20 discs.
  const std::vector<Edge> edges = {
      {"0\rab1\r0\rcde",
       {"N [0..20]:0", labelled("Fakt(0):", 1), counts(1, 1), labelled("Fibo(0):", 0), counts(1, 1), "", "K [0..0]:1",
        "K [0..0]:0", labelled("BinomP(0,0):", 1), counts(1, 1), labelled("BinomS(0,0):", 1), counts(1, 1), "",
        "Hanoi(0) nyomkövetése:", "Hanoi(0):", counts(1, 1), ""}},
      {"7\rab3\rcde",
       {"N [0..20]:7", labelled("Fakt(7):", 5040), counts(8, 8), labelled("Fibo(7):", 13), counts(41, 7), "",
        "K [0..7]:3", labelled("BinomP(7,3):", 35), counts(69, 7), labelled("BinomS(7,3):", 35), counts(4, 4),
        "Hanoi(7):", counts(255, 8), ""}},
      {"20\rab10\rcde",
       {"N [0..20]:20", "Fakt(20):2432902008176640000", counts(21, 21), labelled("Fibo(20):", 6765), counts(21891, 20),
        "", "K [0..20]:10", labelled("BinomP(20,10):", 184756), counts(369511, 20), labelled("BinomS(20,10):", 184756),
        counts(11, 11), "Hanoi(20):", counts(2097151, 21), ""}},
  };
  for (const Edge& edge : edges) {
    const auto run = run_rectrace(edge.typed);
    EXPECT_EQ(run.status, 0) << edge.typed;
    EXPECT_EQ(run.rows(4, 3 + static_cast<int>(edge.rows.size())), edge.rows) << run.screen_text();
  }
}

// A run that names a file for its call trees, in `folder`.
testing_support::ProgramRun run_with_trees(const std::string& typed, test_doubles::MemoryFolder& folder) {
  testing_support::RunOptions options;
  options.typed = typed;
  options.arguments = {"--tree", "hívásfák.svg"};
  options.file_options = rectrace::kFileOptions;
  // The folder stays the caller's, so a test can put an old file or a failure into it before the
  // run and read the result afterwards.
  options.folder = &folder;
  return testing_support::run_program(rectrace::run, options);
}

// The numbers are kept as text because they are compared with the text of SVG attributes.
struct Block {
  std::string label;  // without its colon
  std::string calls;
  std::string depth;
};

// Each result block on the screen: its label, its count and its depth as the screen shows them.
std::vector<Block> blocks(const testing_support::ProgramRun& run) {
  std::vector<Block> found;
  // Starts at row 2 because a block's label stands in the row above its count line.
  for (int y = 2; y <= platform::Screen::kRows; ++y) {
    unsigned calls = 0, depth = 0;
    // %u skips the padding blanks, and a row counts as a block only if both numbers are read.
    if (std::sscanf(run.row(y).c_str(), "    hívásszám:%u, max.mélység:%u", &calls, &depth) != 2) continue;
    const std::string label = run.row(y - 1);
    found.push_back({label.substr(0, label.find(':')), std::to_string(calls), std::to_string(depth)});
  }
  return found;
}

// The picture's sections: one for each block, in the screen's order, with the screen's numbers.
TEST(RectraceDialogue, TheTreeFileHasASectionForEachBlockWithItsCounts) {
  // The inputs give a traced run, trees of a single call, K equal to N, and the largest N.
  for (const std::string& typed :
       {kWorkedExample, std::string("0\rab0\rcde"), std::string("7\rab7\rcde"), std::string("20\rab10\rcde")}) {
    SCOPED_TRACE(typed);
    test_doubles::MemoryFolder folder;
    const auto run = run_with_trees(typed, folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.rows(1, 25), run_rectrace(typed).rows(1, 25)) << "the screen is the same without the file";
    ASSERT_TRUE(folder.files.contains("hívásfák.svg"));
    const testing_support::Svg svg(folder.files["hívásfák.svg"]);
    ASSERT_TRUE(svg.well_formed());
    const auto sections = svg.find("/s:svg/s:g[@class='evaluation']");
    const std::vector<Block> shown = blocks(run);
    // Stops the test here on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(shown.size(), 5u) << run.screen_text();
    ASSERT_EQ(sections.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(testing_support::Svg::attribute(sections[i], "data-call"), shown[i].label);
      EXPECT_EQ(testing_support::Svg::attribute(sections[i], "data-calls"), shown[i].calls) << shown[i].label;
      EXPECT_EQ(testing_support::Svg::attribute(sections[i], "data-depth"), shown[i].depth) << shown[i].label;
    }
  }
}

// The evaluations' sections of a picture, each as its own text, wherever it stands.
std::vector<std::string> section_texts(const std::string& svg) {
  std::vector<std::string> out;
  const std::string start = "<g class=\"evaluation\"";
  for (std::size_t at = svg.find(start); at != std::string::npos;) {
    const std::size_t next = svg.find(start, at + 1);
    // A section reaches to the start of the next one, and the last to the closing svg tag, so the
    // texts include whatever stands between two sections.
    std::string section = svg.substr(at, (next == std::string::npos ? svg.rfind("</svg>") : next) - at);
    const std::size_t placed = section.find(" transform=\"translate(0 ");
    // Cuts the attribute from its leading blank through the bracket and the closing quote, hence
    // the + 2. Without this, equal drawings would differ by their vertical place in the file.
    if (placed != std::string::npos) section.erase(placed, section.find(')', placed) + 2 - placed);
    out.push_back(section);
    at = next;
  }
  return out;
}

// Where the machine shows call trees (the page), it is given each evaluation's own picture as
// its block appears, with the block's numbers and the same drawing as the file's section.
TEST(RectraceDialogue, EachTreeIsShownWithItsBlockAsTheFileDrawsIt) {
  for (const std::string& typed : {kWorkedExample, std::string("20\rab10\rcde")}) {
    SCOPED_TRACE(typed);
    testing_support::RunOptions options;
    options.typed = typed;
    testing_support::ProgramRunner runner(options);
    std::vector<std::string> shown;
    std::vector<int> blocks_before;
    // Runs in the middle of the program, so it sees the screen as it stands when the picture is
    // handed over.
    runner.machine.show_call_tree = [&](const std::string& svg) {
      shown.push_back(svg);
      int count_lines = 0;
      for (int y = 1; y <= platform::Screen::kRows; ++y) {
        // The searched text stops before the accented letter, so the match does not depend on how
        // the row encodes it.
        count_lines += runner.console.screen().row_text(y).find(", max.m") != std::string::npos;
      }
      blocks_before.push_back(count_lines);
    };
    const auto showing = runner.outcome(runner.run(rectrace::run));
    EXPECT_EQ(showing.rows(1, 25), run_rectrace(typed).rows(1, 25)) << "the screen is the same";
    EXPECT_TRUE(showing.files.empty()) << "no file without the option";
    EXPECT_EQ(blocks_before, (std::vector<int>{0, 1, 2, 3, 4})) << "each just before its block";

    test_doubles::MemoryFolder folder;
    run_with_trees(typed, folder);
    const std::vector<std::string> file_sections = section_texts(folder.files["hívásfák.svg"]);
    const std::vector<Block> on_screen = blocks(showing);
    ASSERT_EQ(shown.size(), on_screen.size());
    ASSERT_EQ(file_sections.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const testing_support::Svg svg(shown[i]);
      ASSERT_TRUE(svg.well_formed());
      const xmlNodePtr section = svg.one("/s:svg/s:g[@class='evaluation']");
      EXPECT_EQ(testing_support::Svg::attribute(section, "data-call"), on_screen[i].label);
      EXPECT_EQ(testing_support::Svg::attribute(section, "data-calls"), on_screen[i].calls);
      EXPECT_EQ(testing_support::Svg::attribute(section, "data-depth"), on_screen[i].depth);
      // Comparing with a list of one also proves that the shown picture holds a single evaluation.
      EXPECT_EQ(section_texts(shown[i]), std::vector<std::string>{file_sections[i]});
    }
  }
}

// Written whole before the last block, or not at all: a run ended earlier leaves the file that
// was there as it was.
TEST(RectraceDialogue, TheTreeFileIsThereOnceTheLastBlockIsAndAnOldOneStaysUntilThen) {
  // The cases cut the keys ever earlier: at the wait after the last block, at the wait after the
  // fourth, and at the question for K.
  const struct {
    std::string typed;
    int status;
    bool written;
  } cases[] = {
      {kWorkedExample, 0, true},
      {kWorkedExample.substr(0, kWorkedExample.size() - 1), 100, true},
      {kWorkedExample.substr(0, kWorkedExample.size() - 2), 100, false},
      {"4\rab", 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    test_doubles::MemoryFolder folder;
    // The old content tells a file left alone from one that was emptied or half written.
    folder.files["hívásfák.svg"] = "old";
    const auto run = run_with_trees(c.typed, folder);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(folder.files["hívásfák.svg"].starts_with("<?xml"), c.written);
    if (!c.written) {
      EXPECT_EQ(folder.files["hívásfák.svg"], "old");
    }
  }
  test_doubles::MemoryFolder folder;
  // The error code given here must come back both as the exit status and in the message on the
  // screen.
  folder.fail_create("hívásfák.svg", 5);
  const auto run = run_with_trees(kWorkedExample, folder);
  EXPECT_EQ(run.status, 5);
  EXPECT_TRUE(run.row(20).starts_with("Runtime error 5 at $")) << "where the Hanoi block would stand\n"
                                                               << run.screen_text();
}

}  // namespace
