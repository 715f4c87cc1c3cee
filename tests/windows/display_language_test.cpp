#include "platform/windows/display_language.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace platform {
namespace {

std::map<std::string, std::string> environment;

const char* lookup(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

TEST(DisplayLanguage, TheEnvironmentFirstThenTheDisplayLanguage) {
  const LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK);
  const LANGID hungarian = MAKELANGID(LANG_HUNGARIAN, SUBLANG_DEFAULT);
  const LANGID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
  struct Case {
    std::map<std::string, std::string> variables;
    LANGID display;
    std::string language;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{}, english, "en"},
           {{}, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "en"},
           {{}, hungarian, "hu"},
           {{}, german, "hu"},
           {{{"LANG", ""}}, english, "en"},  // set but empty says nothing
           {{{"LANG", "hu_HU.UTF-8"}}, english, "hu"},
           {{{"LC_ALL", "C"}}, english, "hu"},
           {{{"LANGUAGE", "en"}}, hungarian, "en"},
           {{{"LC_MESSAGES", "en_GB"}, {"LANG", "hu_HU"}}, german, "en"},
       }) {
    environment = c.variables;
    EXPECT_EQ(windows_language(lookup, c.display), c.language) << c.display;
  }
}

}  // namespace
}  // namespace platform
