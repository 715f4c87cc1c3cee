#pragma once
// The message catalogues the build makes from po/<language>.po: each Hungarian text with its
// translation, in UTF-8.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/cp852.h"

namespace platform::catalogue {

struct Entry {
  std::string_view hungarian;
  std::string_view translation;
};

struct Catalogue {
  std::string_view language;
  std::span<const Entry> entries;
};

// Every catalogue built in (made by the build: catalogues.cpp).
std::span<const Catalogue> all();

// A translation of a text the console can show must be one it can show too; the build checks
// each entry with this (texts for files and charts alone, "N·log₂N", may hold any letter).
consteval bool showable_alike(std::string_view hungarian, std::string_view translation) {
  return !cp852_literal::fits(hungarian) || cp852_literal::fits(translation);
}

}  // namespace platform::catalogue
