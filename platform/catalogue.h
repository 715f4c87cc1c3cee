#pragma once
// The message catalogues the build makes from po/<language>.po: each Hungarian text with its
// translation, both checked at compile time to be code page 852 texts.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/cp852.h"

namespace platform::catalogue {

struct Entry {
  Cp852Literal hungarian;
  Cp852Literal translation;
};

struct Catalogue {
  std::string_view language;
  std::span<const Entry> entries;
};

// Every catalogue built in (made by the build: catalogues.cpp).
std::span<const Catalogue> all();

}  // namespace platform::catalogue
