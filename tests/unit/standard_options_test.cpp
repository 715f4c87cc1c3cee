// --help and --version as the first parameter; anything else is left to the program.
#include "platform/standard_options.h"

#include <gtest/gtest.h>

namespace {

using platform::standard_option_answer;

TEST(StandardOptions, HelpAndVersionAnswerOnlyAsTheFirstParameterWrittenExactly) {
  // Near misses: a prefix, a longer word, a short form, capitals, the second place, an empty
  // parameter and an attached value.
  const std::vector<std::vector<std::string>> runs_the_program = {
      {}, {"./--help"}, {"--helpme"}, {"-h"}, {"--HELP"}, {"Proba", "--help"}, {""}, {"--version=1"}};
  for (const auto& arguments : runs_the_program) {
    EXPECT_FALSE(standard_option_answer(arguments, "Runview", "help text")) << ::testing::PrintToString(arguments);
  }
  // The answer is the help text with a line end added, and parameters after the first don't change
  // it.
  EXPECT_EQ(standard_option_answer({"--help"}, "Runview", "help text"), "help text\n");
  EXPECT_EQ(standard_option_answer({"--help", "Proba"}, "Runview", "help text"), "help text\n");
  const auto version = standard_option_answer({"--version"}, "Runview", "help text");
  ASSERT_TRUE(version);
  EXPECT_TRUE(version->starts_with("Runview ")) << *version;
  // The first line end is also the last character, so there is exactly one.
  EXPECT_EQ(version->find('\n'), version->size() - 1) << "one line";
}

}  // namespace
