#include "recursion/tidy_layout.h"

#include <algorithm>
#include <cstddef>

namespace rectrace {
namespace {

// A subtree's outline: its leftmost and rightmost column on each level, relative to its root.
struct Outline {
  std::vector<double> left;
  std::vector<double> right;
};

// `next` moved right just far enough to stand one apart from `placed` on every level they
// share, then joined to it; returns how far it moved.
double place_beside(Outline& placed, const Outline& next) {
  double shift = 0;
  const std::size_t shared = std::min(placed.right.size(), next.left.size());
  for (std::size_t level = 0; level < shared; ++level) {
    shift = std::max(shift, placed.right[level] + 1 - next.left[level]);
  }
  for (std::size_t level = 0; level < next.left.size(); ++level) {
    if (level < placed.left.size()) {
      placed.right[level] = next.right[level] + shift;
    } else {
      placed.left.push_back(next.left[level] + shift);
      placed.right.push_back(next.right[level] + shift);
    }
  }
  return shift;
}

}  // namespace

std::vector<double> tidy_columns(const std::vector<std::int32_t>& parents) {
  const std::size_t count = parents.size();
  std::vector<std::vector<std::size_t>> children(count);
  for (std::size_t i = 1; i < count; ++i) children[static_cast<std::size_t>(parents[i])].push_back(i);
  std::vector<double> offset(count, 0);  // from the parent's column
  std::vector<Outline> outlines(count);
  // Children come after their parent, so going backwards lays out every subtree before its root.
  for (std::size_t i = count; i-- > 0;) {
    Outline below;
    for (const std::size_t child : children[i]) {
      offset[child] = place_beside(below, outlines[child]);
      outlines[child] = {};
    }
    const double middle = children[i].empty() ? 0 : (offset[children[i].front()] + offset[children[i].back()]) / 2;
    for (const std::size_t child : children[i]) offset[child] -= middle;
    Outline& outline = outlines[i];
    outline.left = {0};
    outline.right = {0};
    for (std::size_t level = 0; level < below.left.size(); ++level) {
      outline.left.push_back(below.left[level] - middle);
      outline.right.push_back(below.right[level] - middle);
    }
  }
  std::vector<double> columns(count, 0);
  for (std::size_t i = 1; i < count; ++i) columns[i] = columns[static_cast<std::size_t>(parents[i])] + offset[i];
  const double leftmost = count == 0 ? 0 : *std::min_element(columns.begin(), columns.end());
  for (double& column : columns) column -= leftmost;
  return columns;
}

}  // namespace rectrace
