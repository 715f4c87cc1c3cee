#include "child_environment.h"

extern char** environ;

namespace e2e {

std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
  // The tests read Hungarian screens unless a case asks for another language.
  std::vector<std::pair<std::string, std::string>> all{{"LANGUAGE", "hu"}};
  all.insert(all.end(), overrides.begin(), overrides.end());
  for (const auto& [key, value] : all) {
    const std::string prefix = key + "=";
    std::erase_if(env, [&](const std::string& s) { return s.starts_with(prefix); });
    if (!value.empty()) env.push_back(prefix + value);
  }
  return env;
}

}  // namespace e2e
