#pragma once
// The call trees of a run as one picture: an SVG document with a section for each evaluation,
// its calls laid out top down, each labelled as the screen labels the evaluation's block and
// with its result; calls made with the same arguments share a colour, the deepest chain of
// calls is marked, and the count and the depth are the bookkeeping's, as the screen shows them.
#include <cstddef>
#include <string>
#include <vector>

#include "recursion/call_record.h"

namespace rectrace {

// An evaluation of at most this many calls is drawn call by call; a larger one down to the
// last level that keeps within it, each call on that level standing for the calls below it.
inline constexpr std::size_t kDrawnCalls = 300;

// A standalone SVG document of the trees, in their order, with texts in the language in use.
// Each call is an element (class "call") whose <title> names it; data- attributes give its
// place in the order of the calls, its caller and its depth, so the calls can be replayed; each
// line to a callee names it (data-callee), the text of its result or move is of class "outcome",
// and each section gives its recursion and its size.
std::string svg_call_trees(const std::vector<CallTree>& trees);

}  // namespace rectrace
