#pragma once
// The UTF-16 of Windows' wide calls and the UTF-8 of the programs' own strings.
#include <string>
#include <string_view>

namespace platform {

// Bytes that are no UTF-8 become U+FFFD.
std::wstring widen(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

}  // namespace platform
