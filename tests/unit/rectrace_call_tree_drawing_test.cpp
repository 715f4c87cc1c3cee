// The picture of the call trees, read back with a real XML parser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/language.h"
#include "recursion/call_record.h"
#include "recursion/call_tree_drawing.h"
#include "recursion/hanoi.h"
#include "support/svg_document.h"

namespace {

using rectrace::CallRecord;
using rectrace::CallTree;
using rectrace::Calls;
using rectrace::Recursion;
using testing_support::Svg;

// Runs one evaluation under a fresh record and returns its tree. The Calls handed to the
// evaluation must be the one whose record pointer is set here, and begin has to come before the
// evaluation and take after it. Both objects live only for this call, so no two trees share counts
// or nodes.
CallTree recorded(Recursion recursion, const std::function<void(Calls&)>& evaluation) {
  CallRecord record;
  Calls calls;
  calls.record = &record;
  record.begin(recursion);
  evaluation(calls);
  return record.take(calls);
}

CallTree fibo(std::uint16_t n) {
  return recorded(Recursion::fibo, [n](Calls& c) { rectrace::FIBO(c, n); });
}
CallTree hanoi(std::uint8_t n) {
  return recorded(Recursion::hanoi, [n](Calls& c) { rectrace::HANOI(c, nullptr, n, 0, 1, 2); });
}

// The run with N = 4 and K = 2, as Rectrace evaluates it.
std::vector<CallTree> worked_example() {
  // The order matters: the first test matches its labels and counts to it by index and picks out
  // sections 0, 1 and 4 directly.
  return {recorded(Recursion::fakt, [](Calls& c) { rectrace::FAKT(c, 4); }), fibo(4),
          recorded(Recursion::binomp, [](Calls& c) { rectrace::BINOMP(c, 4, 2); }),
          recorded(Recursion::binoms, [](Calls& c) { rectrace::BINOMS(c, 4, 2); }), hanoi(4)};
}

// The path has no leading slashes, so it finds only the groups directly under the section, in
// document order. contains() is a substring test, so a call that also carries the class cut or
// deepest still matches.
std::vector<std::string> titles(const Svg& svg, xmlNodePtr section) {
  std::vector<std::string> out;
  for (xmlNodePtr call : svg.find("s:g[contains(@class,'call')]", section)) {
    out.push_back(Svg::text(svg.one("s:title", call)));
  }
  return out;
}

// Each drawn call counts 1, each cut one the calls of its subtree.
std::uint64_t calls_drawn(const Svg& svg, xmlNodePtr section) {
  std::uint64_t sum = 0;
  for (xmlNodePtr call : svg.find("s:g[contains(@class,'call')]", section)) {
    const std::string calls = Svg::attribute(call, "data-calls");
    // Only a cut call carries data-calls; without it the attribute reads as empty and the call
    // counts 1. A cut Fibo(6) adds 25.
    sum += calls.empty() ? 1 : std::stoull(calls);
  }
  return sum;
}

TEST(CallTreeDrawing, EachEvaluationASectionAndEachCallATitledElementInTheOrderOfTheCalls) {
  const std::vector<CallTree> trees = worked_example();
  const Svg svg(rectrace::svg_call_trees(trees));
  ASSERT_TRUE(svg.well_formed());
  EXPECT_EQ(Svg::text(svg.one("/s:svg/s:title")), "Rekurziók hívásfái");
  const auto sections = svg.find("/s:svg/s:g[@class='evaluation']");
  // The loop below indexes labels, counts and trees by section, so a wrong number of sections has
  // to stop the test here.
  ASSERT_EQ(sections.size(), trees.size());
  const std::vector<std::string> labels = {"Fakt(4)", "Fibo(4)", "BinomP(4,2)", "BinomS(4,2)", "Hanoi(4)"};
  // Worked out by hand: Fibo(4) makes 1 + 5 + 3 = 9 calls and its longest chain is 4, 3, 2, 1.
  // Hanoi(4) makes 2^5 - 1 = 31 calls, since Hanoi(0) is a call too, which also makes its depth 5.
  const std::vector<std::string> counts = {"hívásszám: 5, max. mélység: 5", "hívásszám: 9, max. mélység: 4",
                                           "hívásszám: 11, max. mélység: 4", "hívásszám: 3, max. mélység: 3",
                                           "hívásszám: 31, max. mélység: 5"};
  for (std::size_t i = 0; i < sections.size(); ++i) {
    SCOPED_TRACE(labels[i]);
    EXPECT_EQ(Svg::attribute(sections[i], "data-call"), labels[i]);
    EXPECT_EQ(Svg::text(svg.one("s:text[@class='counts']", sections[i])), counts[i]);
    EXPECT_EQ(titles(svg, sections[i]).size(), trees[i].nodes.size());
  }
  // A caller comes before its callees, and the whole subtree of Fibo(3) before the second Fibo(2).
  EXPECT_EQ(titles(svg, sections[1]),
            (std::vector<std::string>{"Fibo(4) = 3", "Fibo(3) = 2", "Fibo(2) = 1", "Fibo(1) = 1", "Fibo(0) = 0",
                                      "Fibo(1) = 1", "Fibo(2) = 1", "Fibo(1) = 1", "Fibo(0) = 0"}));
  EXPECT_EQ(Svg::text(svg.one("s:text[@class='heading']", sections[0])), "Fakt(4) = 24");
  const std::vector<std::string> moves = titles(svg, sections[4]);
  EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + 5),
            (std::vector<std::string>{"Hanoi(4): Bal→Jobb", "Hanoi(3): Bal→Közép", "Hanoi(2): Bal→Jobb",
                                      "Hanoi(1): Bal→Közép", "Hanoi(0)"}));
}

// No height is kept, because the layout checks compare only the tops of the boxes.
struct Box {
  double x, y, width;
  double middle() const { return x + width / 2; }
};

Box box(const Svg& svg, xmlNodePtr call) {
  const xmlNodePtr rect = svg.one("s:rect", call);
  return {Svg::number(rect, "x"), Svg::number(rect, "y"), Svg::number(rect, "width")};
}

// Laid out tidily: no two calls of a level overlap or change places, a caller stands centred
// over its first and last callee, a level lower than its caller's.
TEST(CallTreeDrawing, CallersCentredOverTheirCalleesAndNoCallsOverlap) {
  const std::vector<CallTree> trees = {fibo(7), hanoi(4),
                                       recorded(Recursion::binomp, [](Calls& c) { rectrace::BINOMP(c, 7, 3); })};
  const Svg svg(rectrace::svg_call_trees(trees));
  for (xmlNodePtr section : svg.find("/s:svg/s:g[@class='evaluation']")) {
    SCOPED_TRACE(Svg::attribute(section, "data-call"));
    const auto calls = svg.find("s:g[contains(@class,'call')]", section);
    std::vector<Box> boxes;
    // Keys are data-parent values, and values are indices into boxes. The two agree because the
    // groups stand in the order of the calls. The first call has a negative parent.
    std::map<int, std::vector<std::size_t>> callees;
    // Rows are keyed by the exact y, so calls of one level must have the very same y to be
    // compared with each other.
    std::map<double, double> right_edge_of_row;
    for (xmlNodePtr call : calls) {
      boxes.push_back(box(svg, call));
      callees[std::stoi(Svg::attribute(call, "data-parent"))].push_back(boxes.size() - 1);
    }
    // In the order of the calls, each level's calls go from left to right.
    for (const Box& b : boxes) {
      if (right_edge_of_row.contains(b.y)) {
        EXPECT_GT(b.x, right_edge_of_row[b.y]) << "at y " << b.y;
      }
      right_edge_of_row[b.y] = b.x + b.width;
    }
    for (const auto& [caller, below] : callees) {
      if (caller < 0) continue;
      const Box& top = boxes[static_cast<std::size_t>(caller)];
      // Callees were added from left to right, so front and back are the outermost. With a single
      // callee both are the same box, and the caller must stand straight above it.
      EXPECT_NEAR(top.middle(), (boxes[below.front()].middle() + boxes[below.back()].middle()) / 2, 1.0);
      for (std::size_t callee : below) EXPECT_GT(boxes[callee].y, top.y);
    }
    // The section's size holds every call, and each line ends on top of the callee it names.
    for (const Box& b : boxes) {
      EXPECT_LE(b.x + b.width, Svg::number(section, "data-width"));
      EXPECT_LT(b.y, Svg::number(section, "data-height"));
    }
    const auto lines = svg.find("s:g[@class='edges']/s:line", section);
    // A tree has one edge fewer than calls, as only the first call has no caller.
    ASSERT_EQ(lines.size(), boxes.size() - 1);
    for (xmlNodePtr line : lines) {
      const Box& callee = boxes.at(std::stoul(Svg::attribute(line, "data-callee")));
      EXPECT_NEAR(Svg::number(line, "x2"), callee.middle(), 0.5);
      EXPECT_EQ(Svg::number(line, "y2"), callee.y);
    }
  }
}

TEST(CallTreeDrawing, CallsWithTheSameArgumentsShareAColourAndTheDeepestChainIsMarked) {
  const CallTree tree = fibo(6);
  const Svg svg(rectrace::svg_call_trees({tree}));
  std::map<std::string, std::set<std::string>> fills;
  std::map<std::string, int> uses;
  for (xmlNodePtr call : svg.find("//s:g[contains(@class,'call')]")) {
    // The first text of a call names it with its arguments, so equal labels mean equal arguments.
    const std::string label = Svg::text(svg.one("s:text[1]", call));
    fills[label].insert(Svg::attribute(svg.one("s:rect", call), "fill"));
    ++uses[label];
  }
  std::set<std::string> repeated_colours;
  for (const auto& [label, colours] : fills) {
    SCOPED_TRACE(label);
    // Must hold before the checks below, which take the first colour of the set as the only one.
    ASSERT_EQ(colours.size(), 1u) << "one colour for one set of arguments";
    if (uses[label] == 1) {
      EXPECT_EQ(*colours.begin(), "#ffffff") << "a call made once stays white";
    } else {
      // insert reports false when another label already has this colour.
      EXPECT_TRUE(repeated_colours.insert(*colours.begin()).second) << "each repeated call a colour of its own";
    }
  }
  // Fibo(6) and Fibo(5) are called once; Fibo(4) down to Fibo(0) are called 2, 3, 5, 8 and 5
  // times, 25 calls in all.
  EXPECT_EQ(repeated_colours.size(), 5u) << "Fibo(0) to Fibo(4) repeat";

  // The chain from the first call down to a call at the greatest depth, each the last's callee.
  const auto chain = svg.find("//s:g[contains(@class,'call') and contains(@class,'deepest')]");
  ASSERT_EQ(chain.size(), tree.depth);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(Svg::attribute(chain[i], "data-depth"), std::to_string(i + 1));
    if (i > 0) {
      EXPECT_EQ(Svg::attribute(chain[i], "data-parent"), Svg::attribute(chain[i - 1], "data-order"));
    }
  }
  EXPECT_EQ(svg.find("//s:line[contains(@class,'deepest')]").size(), tree.depth - 1u);
}

// Fibo(20) makes 21891 calls: its top levels are drawn, each call on the last standing for its
// subtree (the last, Fibo(20) -> 18 -> ... -> 6, holds 25 calls); every count still adds up, and
// the file grows with the calls drawn, not those made.
TEST(CallTreeDrawing, ALargeEvaluationIsDrawnDownToTheLevelsThatFitAndItsCountsAddUp) {
  // Fibo(11) makes 287 calls and Fibo(12) 465, so these two enclose the point where cutting
  // starts. Hanoi(20) makes 2097151, yet must keep to the same size limit.
  const struct {
    CallTree tree;
    bool cut;
  } cases[] = {{fibo(11), false}, {fibo(12), true}, {fibo(20), true}, {hanoi(20), true}};
  for (const auto& c : cases) {
    const std::string picture = rectrace::svg_call_trees({c.tree});
    const Svg svg(picture);
    const xmlNodePtr section = svg.one("/s:svg/s:g[@class='evaluation']");
    SCOPED_TRACE(Svg::attribute(section, "data-call"));
    const auto calls = svg.find("s:g[contains(@class,'call')]", section);
    EXPECT_LE(calls.size(), rectrace::kDrawnCalls);
    EXPECT_EQ(calls_drawn(svg, section), c.tree.calls);
    EXPECT_EQ(Svg::attribute(section, "data-calls"), std::to_string(c.tree.calls));
    EXPECT_EQ(svg.find("s:g[contains(@class,'cut')]", section).empty(), !c.cut);
    EXPECT_LT(picture.size(), 160'000u);
    // The second counts line and the cut calls exist only in a cut picture, so the checks after
    // this do not apply to a whole one.
    if (!c.cut) {
      EXPECT_EQ(calls.size(), c.tree.calls) << "every call drawn";
      continue;
    }
    const auto lines = svg.find("s:text[@class='counts']", section);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Svg::text(lines[1]), "8 szint látható; a szaggatott keretű hívás a részfája hívásait számolja.");
    const xmlNodePtr deepest_cut = svg.one("s:g[contains(@class,'cut') and contains(@class,'deepest')]", section);
    // The cut call is counted in both its depth and its height, hence the - 1. For Fibo(20) the
    // chain is cut at Fibo(13) on level 8, of height 13: 8 + 13 - 1 = 20.
    EXPECT_EQ(std::stoi(Svg::attribute(deepest_cut, "data-depth")) +
                  std::stoi(Svg::attribute(deepest_cut, "data-height")) - 1,
              c.tree.depth)
        << "the marked chain goes on below its cut call";
  }
  const Svg fibo20(rectrace::svg_call_trees({fibo(20)}));
  // Eight full levels hold 2^8 - 1 = 255 calls, numbered from 0 as drawn, so 254 is the last one.
  EXPECT_EQ(Svg::text(fibo20.one("//s:g[@data-order='254']/s:title")), "Fibo(6) = 8, 25 hívás");
}

TEST(CallTreeDrawing, TheTextsFollowTheLanguage) {
  platform::use_language("en");
  const Svg svg(rectrace::svg_call_trees({fibo(20), hanoi(1)}));
  // The language is shared by the whole process. It is set back as soon as the picture is made,
  // before an ASSERT could leave the test early and pass English on to later tests.
  platform::use_language(platform::kOwnLanguage);
  EXPECT_EQ(Svg::text(svg.one("/s:svg/s:title")), "Call trees of the recursions");
  const auto counts = svg.find("//s:text[@class='counts']");
  // Two lines for the cut Fibo(20), one for Hanoi(1), which is drawn whole.
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(Svg::text(counts[0]), "call count: 21891, max. depth: 20");
  EXPECT_EQ(Svg::text(counts[1]), "8 levels shown; a dashed call counts the calls of its subtree.");
  EXPECT_EQ(Svg::text(svg.one("//s:g[@data-order='254']/s:title")), "Fibo(6) = 8, 25 calls");
  // Fibo(20) takes the indices 0 to 254, so 255 is the first call of the second section.
  EXPECT_EQ(Svg::text(svg.find("//s:g[contains(@class,'call')]/s:title").at(255)), "Hanoi(1): Left→Right");
}

}  // namespace
