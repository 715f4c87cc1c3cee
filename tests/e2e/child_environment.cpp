#include "child_environment.h"

extern char** environ;

namespace e2e {

std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
  for (const auto& [key, value] : overrides) {
    const std::string prefix = key + "=";
    std::erase_if(env, [&](const std::string& s) { return s.starts_with(prefix); });
    if (!value.empty()) env.push_back(prefix + value);
  }
  return env;
}

}  // namespace e2e
