/*
 * Lets the first non-empty locale variable hand the choice to language_from_environment; without
 * one, the primary part of `display` decides, so 0x0409 and 0x0809 both give "en".
 */
#include "platform/windows/display_language.h"

#include "platform/language.h"

namespace platform {

std::string windows_language(const char* (*variable)(const char* name), LANGID display) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value != nullptr && *value != '\0') return language_from_environment(variable);
  }
  return PRIMARYLANGID(display) == LANG_ENGLISH ? "en" : std::string(kOwnLanguage);
}

}  // namespace platform
