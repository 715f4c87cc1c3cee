#pragma once
// The environment a started program gets: this process's, with variables replaced or unset.
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// "KEY=value" strings; an override with an empty value unsets the variable. LANGUAGE is hu
// unless overridden: the tests read Hungarian screens.
std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& overrides);

}  // namespace e2e
