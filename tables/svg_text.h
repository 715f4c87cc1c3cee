#pragma once
// Text as it stands in an SVG document (XML), in its elements and its attribute values.
#include <string>
#include <string_view>

namespace tables {

// `text` with the characters XML gives a meaning (& < > ") written as references.
std::string escaped(std::string_view text);

}  // namespace tables
