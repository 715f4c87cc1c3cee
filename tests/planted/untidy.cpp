// A copy of every element the loop reads, for the clang-tidy check to name.
#include <string>
#include <vector>

std::size_t total_length(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const std::string line : lines) total += line.size();
  return total;
}
