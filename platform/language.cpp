/*
 * Picks a display language from environment variables and looks up translations for it, with the
 * Hungarian text as both key and fallback. The choice is held in one string shared by the whole
 * process. Reading the environment does not change it: the result takes effect only once passed to
 * use_language. Lookups rebuild their table when the choice differs from the language it was made
 * for.
 */
#include "platform/language.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/catalogue.h"

namespace platform {
namespace {

std::string chosen(kOwnLanguage);

// "en_GB.UTF-8@euro" asks for "en".
std::string_view language_part(std::string_view locale) {
  // Without a separator the find gives npos, which the min turns into the whole length.
  return locale.substr(0, std::min(locale.find_first_of("_.@"), locale.size()));
}

const catalogue::Catalogue* find_catalogue(std::string_view language) {
  for (const catalogue::Catalogue& c : catalogue::all()) {
    if (c.language == language) return &c;
  }
  return nullptr;
}

bool usable(std::string_view language) { return language == kOwnLanguage || find_catalogue(language) != nullptr; }

// The translations of the language in use, by Hungarian text; made once per language.
const std::unordered_map<std::string_view, std::string_view>& translations() {
  static std::string made_for;
  static std::unordered_map<std::string_view, std::string_view> table;
  if (made_for != chosen) {
    table.clear();
    if (const catalogue::Catalogue* c = find_catalogue(chosen)) {
      for (const catalogue::Entry& e : c->entries) table.emplace(e.hungarian, e.translation);
    }
    made_for = chosen;
  }
  return table;
}

}  // namespace

std::string language_from_environment(const char* (*variable)(const char* name)) {
  if (const char* list = variable("LANGUAGE"); list != nullptr) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = std::min(rest.find(':'), rest.size());
      const std::string_view wanted = language_part(rest.substr(0, colon));
      if (usable(wanted)) return std::string(wanted);
      // For "xx:en" with xx unusable, colon is 2 and three characters go, leaving "en"; the min
      // stops the last entry, which has no colon, from removing past the end.
      rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = variable(name);
    if (locale == nullptr || *locale == '\0') continue;
    const std::string_view wanted = language_part(locale);
    // The first variable with a value decides, even if unusable; later ones are not tried.
    return std::string(usable(wanted) ? wanted : kOwnLanguage);
  }
  return std::string(kOwnLanguage);
}

void use_language(std::string_view language) { chosen = usable(language) ? language : kOwnLanguage; }

// The view points into chosen, so a later use_language can invalidate it.
std::string_view language() { return chosen; }

// The result may be the argument's own view, so the caller's text must outlive it.
std::string_view tr_utf8(std::string_view hungarian) {
  if (chosen == kOwnLanguage) return hungarian;
  const auto& table = translations();
  const auto found = table.find(hungarian);
  return found == table.end() ? hungarian : found->second;
}

std::string tr(Cp852Literal hungarian) { return utf8_to_cp852(tr_utf8(hungarian.utf8())); }

std::string tr_fill(Cp852Literal hungarian, std::initializer_list<std::string_view> fills) {
  const std::string text = tr(hungarian);
  std::string out;
  const auto* fill = fills.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Fills are not scanned again, and a "%s" beyond the last fill is copied as it stands.
    if (text.compare(at, 2, "%s") == 0 && fill != fills.end()) {
      out += *fill++;
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace platform
