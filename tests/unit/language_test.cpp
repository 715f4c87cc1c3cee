/*
 * Checks how the language is chosen from environment variables and how texts are looked up in it.
 * The choice takes its lookup function as a parameter, so the parameterized cases pass one that
 * reads a map, and the real environment plays no part. The text tests switch the language in use,
 * which is state the whole program shares, and put it back after each case.
 */
#include "platform/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The environment getenv reads in a case.
std::map<std::string, std::string> environment;
// Returns null for a variable that is not set, as getenv does, which keeps it apart from one set
// to an empty string. The pointer belongs to the map and holds only until environment is assigned
// again.
const char* from_environment(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

struct Choice {
  std::map<std::string, std::string> variables;
  std::string language;
};

// GoogleTest finds this by the argument's type and prints a failing case with it, for example
// "LANG=C -> hu".
void PrintTo(const Choice& c, std::ostream* out) {
  for (const auto& [name, value] : c.variables) *out << name << "=" << value << " ";
  *out << "-> " << c.language;
}

class LanguageFromEnvironment : public testing::TestWithParam<Choice> {};

TEST_P(LanguageFromEnvironment, FollowsTheOrderThatHelpStates) {
  // Replaces the whole map, so no variable of an earlier case remains.
  environment = GetParam().variables;
  EXPECT_EQ(platform::language_from_environment(from_environment), GetParam().language);
}

// An empty LC_ALL counts as not set: with LANG at en_US the result is "en".
INSTANTIATE_TEST_SUITE_P(Environments, LanguageFromEnvironment,
                         testing::Values(Choice{{{"LANGUAGE", "en"}}, "en"}, Choice{{{"LANG", "en_GB.UTF-8"}}, "en"},
                                         Choice{{{"LC_ALL", "hu_HU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "hu"},
                                         Choice{{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "hu_HU.UTF-8"}}, "en"},
                                         Choice{{{"LANG", "C"}}, "hu"}, Choice{{}, "hu"},
                                         Choice{{{"LANG", "de_DE.UTF-8"}}, "hu"}, Choice{{{"LANG", "POSIX"}}, "hu"},
                                         Choice{{{"LC_ALL", ""}, {"LANG", "en_US"}}, "en"},
                                         // LANGUAGE is a list: its first entry that is Hungarian or has a catalogue.
                                         Choice{{{"LANGUAGE", "de:en_US"}, {"LANG", "hu_HU.UTF-8"}}, "en"},
                                         Choice{{{"LANGUAGE", "hu:en"}}, "hu"},
                                         Choice{{{"LANGUAGE", "de"}, {"LANG", "en_AU"}}, "en"},
                                         // A language is the part before _, . or @, whole: enx is none.
                                         Choice{{{"LANG", "enx"}}, "hu"}, Choice{{{"LANGUAGE", "en@quot"}}, "en"},
                                         // LANGUAGE counts whatever the locale, C too.
                                         Choice{{{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, "en"}));

// Restores the programs' own language after each case.
class Texts : public testing::Test {
 protected:
  // Without this a case that ends in English would change the texts that later tests see.
  void TearDown() override { platform::use_language(platform::kOwnLanguage); }
};

// The Hungarian text is itself the key of the lookup, so a text without an entry comes back
// unchanged.
TEST_F(Texts, AreTheHungarianOnesUnlessAnotherLanguageWithACatalogueIsInUse) {
  EXPECT_EQ(platform::tr_utf8("Fibonacci idők"), "Fibonacci idők");
  platform::use_language("en");
  EXPECT_EQ(platform::tr_utf8("Fibonacci idők"), "Fibonacci times");
  // The English text is plain ASCII, which has the same bytes in UTF-8 and in code page 852.
  EXPECT_EQ(platform::tr("Fibonacci idők"), "Fibonacci times") << "in code page 852 for the console";
  EXPECT_EQ(platform::tr_utf8("nincs ilyen szöveg"), "nincs ilyen szöveg") << "no entry: the Hungarian text";
  platform::use_language("de");
  EXPECT_EQ(platform::language(), "hu") << "a language without a catalogue is the programs' own";
}

}  // namespace
