// Typed input as it reaches the programs: keys on a terminal, and bytes through a pipe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

e2e::PipedResult rectrace_piped(const std::string& input) {
  e2e::PipedRun run;
  run.argv = {e2e::program("Rectrace")};
  run.input = input;
  return e2e::run_piped(run);
}

TEST(TypedInputOnATerminal, ATabSeparatesTheNumberAndShowsAsItsSymbol) {
  // The terminal is driven step by step: each send waits until the row that asks for it is on the
  // screen, so the keys go to the prompt or key wait they are meant for.
  e2e::PtySession s({e2e::program("Rectrace")});
  ASSERT_TRUE(s.wait_for_row(4, "N [0..20]:", kPatience)) << s.screen_text();
  // The tab ends the number, so N is 1 and the 2 is left out of it; if the tab were dropped, 12
  // would be read.
  s.send("1\t2\r");
  ASSERT_TRUE(s.wait_for_row(5, "Fakt(1):       1", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(4), "N [0..20]:1○2");
}

TEST(TypedInputOnATerminal, AKeyCodePage852LacksEndsAKeyWait) {
  e2e::PtySession s({e2e::program("Rectrace")});
  ASSERT_TRUE(s.wait_for_row(4, "N [0..20]:", kPatience)) << s.screen_text();
  s.send("3\r");
  ASSERT_TRUE(s.wait_for_row(5, "Fakt(3):       6", kPatience)) << s.screen_text();
  // The euro sign answers the key wait after the Fakt row, though the code page has no byte for
  // it.
  s.send("€");
  ASSERT_TRUE(s.wait_for_row(7, "Fibo(3):       2", kPatience)) << s.screen_text();
  // Two code points of four bytes each. Taken as two keys, the second would still be pending at
  // the K prompt and row 10 would not be exactly the prompt and a 2.
  s.send("\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd");  // one emoji key with its skin tone
  ASSERT_TRUE(s.wait_for_row(10, "K [0..3]:", kPatience)) << s.screen_text();
  s.send("2\r");
  ASSERT_TRUE(s.wait_for_row(11, "BinomP(3,2):       3", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(10), "K [0..3]:2") << "the emoji was one key, not two";
}

TEST(TypedInputPiped, CrLfIsOneLineEndAndTheDialogueKeepsInStep) {
  // N, two key waits, K, then the waits of BinomP, BinomS and Hanoi.
  const auto run = rectrace_piped("3\r\nab2\r\ncde");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("N [0..20]:3\nFakt(3):       6\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("K [0..3]:2\nBinomP(3,2):       3\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Hanoi(3):\n"), std::string::npos) << run.out;
}

TEST(TypedInputPiped, ATabSeparatesAndALastLineNeedsNoLineEnd) {
  const auto tab = rectrace_piped("1\t2\nab0\ncde");
  EXPECT_EQ(tab.status, 0) << tab.out;
  EXPECT_NE(tab.out.find("Fakt(1):       1\n"), std::string::npos) << tab.out;

  // The end of input closes the answer 2, so BinomP still runs; only the key wait after it finds
  // nothing to read.
  const auto unended = rectrace_piped("3\nab2");
  EXPECT_EQ(unended.status, 100) << "the input ends at the key wait after BinomP";
  EXPECT_NE(unended.out.find("K [0..3]:2\nBinomP(3,2):       3\n"), std::string::npos) << unended.out;
}

TEST(TypedInputPiped, AnOverLongLineNeverBecomesAnotherNumber) {
  // The line has 256 characters: cut at 255 it would keep the blanks and the 1, and pass for N =
  // 1. It must be refused whole, so that the 3 answers the repeated question.
  const auto run = rectrace_piped(std::string(254, ' ') + "12\n3\nab1\ncde");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Fakt(3):       6\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Fakt(1):"), std::string::npos) << run.out;
}

TEST(TypedInputPiped, AStartedListerGetsTheKeysMeantForItAndTheConverterTheRest) {
  const testing_support::ScratchFolder folder("typed_input");
  folder.write("Proba", "aaaa bb\r\n");
  e2e::PipedRun run;
  run.argv = {e2e::program("Runpack")};
  run.folder = folder.path();
  // The name, Runpack's three key waits, Runview's mode key, then Runpack's last key wait.
  run.input = "Proba\r\nxyzkq";
  // Both programs draw on the one pipe: k has to reach the started lister and q has to remain for
  // Runpack. A byte too many taken by either leaves a later wait without its key.
  const auto result = e2e::run_piped(run);
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("\"Proba.fhk\"-listázás"), std::string::npos) << "the coded listing\n" << result.out;
  EXPECT_EQ(result.out.find("Runtime error"), std::string::npos) << result.out;
}

}  // namespace
