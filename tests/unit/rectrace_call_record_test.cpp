// The record of an evaluation's calls against the bookkeeping the screen shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recursion/call_record.h"
#include "recursion/counted_recursions.h"
#include "recursion/hanoi.h"

namespace {

using rectrace::CallNode;
using rectrace::CallRecord;
using rectrace::CallTree;
using rectrace::Calls;
using rectrace::Recursion;

// An evaluation may be run several times, each time with its own Calls. The functions hold n and k
// by value, so they stay usable after evaluations() returns. The text in what must match
// call_label() for the first call.
struct Evaluation {
  Recursion recursion;
  std::function<void(Calls&)> run;
  std::string what;
};

// The five evaluations of a run with N and K.
std::vector<Evaluation> evaluations(std::uint16_t n, std::uint16_t k) {
  // Tests pick entries of the list below by position, such as [1] for fibo and [4] for hanoi, so
  // its order must stay as it is.
  const std::string nk = std::to_string(n) + "," + std::to_string(k);
  return {
      {Recursion::fakt, [n](Calls& c) { rectrace::FAKT(c, n); }, "Fakt(" + std::to_string(n) + ")"},
      {Recursion::fibo, [n](Calls& c) { rectrace::FIBO(c, n); }, "Fibo(" + std::to_string(n) + ")"},
      {Recursion::binomp, [n, k](Calls& c) { rectrace::BINOMP(c, n, k); }, "BinomP(" + nk + ")"},
      {Recursion::binoms, [n, k](Calls& c) { rectrace::BINOMS(c, n, k); }, "BinomS(" + nk + ")"},
      {Recursion::hanoi, [n](Calls& c) { rectrace::HANOI(c, nullptr, static_cast<std::uint8_t>(n), 0, 1, 2); },
       "Hanoi(" + std::to_string(n) + ")"},
  };
}

// The record must be attached and begun before the run, and take() needs the finished counts in
// calls. What is copied to counted still points to the local record, which is gone after the
// return, so callers may use only its counts.
CallTree recorded(const Evaluation& evaluation, std::size_t most = CallRecord::kKeptCalls, Calls* counted = nullptr) {
  CallRecord record(most);
  Calls calls;
  calls.record = &record;
  record.begin(evaluation.recursion);
  evaluation.run(calls);
  if (counted != nullptr) *counted = calls;
  return record.take(calls);
}

// Each kept call counts 1, each cut one its whole subtree.
std::uint64_t calls_drawn(const CallTree& tree) {
  std::uint64_t sum = 0;
  // Fibo(4) makes 9 calls. Cut after two levels it keeps three nodes: the first counts 1, Fibo(3)
  // stands for 5 and Fibo(2) for 3, which again gives 9.
  for (const CallNode& node : tree.nodes) sum += node.cut ? node.calls : 1;
  return sum;
}

TEST(CallRecord, CountsAndDepthsAreTheScreensForEveryEvaluation) {
  const std::vector<std::pair<std::uint16_t, std::uint16_t>> arguments = {{0, 0},  {1, 0},   {1, 1},  {4, 2},
                                                                          {7, 3},  {12, 0},  {12, 5}, {12, 12},
                                                                          {20, 0}, {20, 10}, {20, 20}};
  for (const auto& [n, k] : arguments) {
    for (const Evaluation& evaluation : evaluations(n, k)) {
      SCOPED_TRACE(evaluation.what);
      Calls unrecorded;
      // This run has no record attached and gives the reference values for the recorded run.
      evaluation.run(unrecorded);
      Calls counted;
      const CallTree tree = recorded(evaluation, CallRecord::kKeptCalls, &counted);
      EXPECT_EQ(counted.HIVASSZAM, unrecorded.HIVASSZAM) << "recording changes no count";
      EXPECT_EQ(counted.MAXMELYSEG, unrecorded.MAXMELYSEG);
      EXPECT_EQ(tree.calls, unrecorded.HIVASSZAM);
      EXPECT_EQ(tree.depth, unrecorded.MAXMELYSEG);
      ASSERT_FALSE(tree.nodes.empty());
      EXPECT_EQ(rectrace::call_label(tree.recursion, tree.nodes[0].arguments), evaluation.what);
      EXPECT_EQ(tree.nodes[0].calls, unrecorded.HIVASSZAM) << "the first call's subtree is every call";
      EXPECT_EQ(tree.nodes[0].height, unrecorded.MAXMELYSEG) << "the tree's height is the depth";
      EXPECT_EQ(calls_drawn(tree), unrecorded.HIVASSZAM);
      EXPECT_LE(tree.nodes.size(), CallRecord::kKeptCalls);
    }
  }
}

// Nodes stand in the order the calls begin, so a parent comes before its children and parent is an
// index into the same list, with -1 for the first call.
TEST(CallRecord, CallsStandInTheOrderTheRecursionMakesThem) {
  const CallTree fibo = recorded(evaluations(4, 0)[1]);
  std::vector<std::string> labels;
  std::vector<std::int32_t> parents;
  std::vector<std::uint64_t> results;
  for (const CallNode& node : fibo.nodes) {
    labels.push_back(rectrace::call_label(Recursion::fibo, node.arguments));
    parents.push_back(node.parent);
    results.push_back(node.result);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Fibo(4)", "Fibo(3)", "Fibo(2)", "Fibo(1)", "Fibo(0)", "Fibo(1)",
                                              "Fibo(2)", "Fibo(1)", "Fibo(0)"}));
  // Fibo(3) at index 1 has the children 2 and 5, with the calls of Fibo(2) between them. The
  // second Fibo(2), at index 6, belongs to the first call again.
  EXPECT_EQ(parents, (std::vector<std::int32_t>{-1, 0, 1, 2, 2, 1, 0, 6, 6}));
  EXPECT_EQ(results, (std::vector<std::uint64_t>{3, 2, 1, 1, 0, 1, 1, 1, 0}));

  // Hanoi(2) from the left peg to the right: its pegs as the recursion passes them on.
  const CallTree hanoi = recorded(evaluations(2, 0)[4]);
  std::vector<std::vector<int>> pegs;
  for (const CallNode& node : hanoi.nodes) {
    // Hanoi(2) with pegs 0, 1, 2 first calls Hanoi(1) from 0 to 1, so target and spare change
    // places: {1, 0, 2, 1}. Calls with n = 0 are recorded too, which makes 7 nodes.
    pegs.push_back({node.arguments.n, node.arguments.source, node.arguments.spare, node.arguments.target});
  }
  EXPECT_EQ(pegs,
            (std::vector<std::vector<int>>{
                {2, 0, 1, 2}, {1, 0, 2, 1}, {0, 0, 1, 2}, {0, 2, 0, 1}, {1, 1, 0, 2}, {0, 1, 2, 0}, {0, 0, 1, 2}}));
}

// Recording within a bound cuts as the finished record cut to it would: whole levels, the
// first call always, each call on the last level counting the ones below it.
TEST(CallRecord, PastItsBoundTheRecordKeepsWholeLevelsAndCountsTheRest) {
  // Fibo(6) makes exactly 25 calls, so with a bound of 25 everything is kept and nothing is cut.
  // BinomS with a bound of 1 keeps the first call alone, which then stands for all the others.
  const struct {
    Evaluation evaluation;
    std::size_t most;
  } cases[] = {
      {evaluations(10, 0)[1], 20},   {evaluations(10, 5)[2], 50}, {evaluations(8, 0)[4], 100},
      {evaluations(20, 0)[0], 5},    {evaluations(12, 6)[3], 1},  {evaluations(6, 0)[1], 25},
      {evaluations(14, 0)[4], 4096},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.evaluation.what + " within " + std::to_string(c.most));
    // With this bound nothing is cut, so the tree holds every call as a node to compare with.
    CallTree whole = recorded(c.evaluation, SIZE_MAX);
    const CallTree bounded = recorded(c.evaluation, c.most);
    ASSERT_LE(bounded.nodes.size(), c.most);
    // The depth of the deepest node kept. If levels are kept whole, the full tree has exactly as
    // many nodes down to this depth as the bounded one has in all.
    std::uint16_t kept_levels = 0;
    for (const CallNode& node : bounded.nodes) kept_levels = std::max(kept_levels, node.depth);
    std::size_t within = 0;
    for (const CallNode& node : whole.nodes) within += node.depth <= kept_levels ? 1 : 0;
    EXPECT_EQ(bounded.nodes.size(), within) << "every call of the levels kept";
    EXPECT_EQ(calls_drawn(bounded), whole.calls);
    EXPECT_EQ(bounded.nodes[0].height, whole.depth);

    // Cuts the full tree in place, so the counts taken from its nodes above have to come first.
    rectrace::cut_to(whole, c.most);
    // The loop uses one index for both lists, so a difference in size must end the test here.
    ASSERT_EQ(whole.nodes.size(), bounded.nodes.size());
    for (std::size_t i = 0; i < whole.nodes.size(); ++i) {
      const CallNode &a = whole.nodes[i], &b = bounded.nodes[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(b.arguments.n, a.arguments.n);
      EXPECT_EQ(b.arguments.k, a.arguments.k);
      EXPECT_EQ(b.result, a.result);
      EXPECT_EQ(b.parent, a.parent);
      EXPECT_EQ(b.calls, a.calls);
      EXPECT_EQ(b.height, a.height);
      EXPECT_EQ(b.cut, a.cut);
      // A call on the last kept level that made no further calls has calls equal to 1 and is not
      // marked as cut, since nothing below it was dropped.
      EXPECT_EQ(b.cut, b.calls > 1 && b.depth == kept_levels) << "cut exactly where calls were dropped";
    }
  }
}

}  // namespace
