#pragma once
// The language a program shows its texts in. Hungarian is the programs' own; another is
// used where the environment (or the page) asks for it and a catalogue for it is built in.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/cp852.h"

namespace platform {

inline constexpr std::string_view kOwnLanguage = "hu";

// The language the environment asks for: LANGUAGE (a list, the first entry that is Hungarian
// or has a catalogue), then the first set and not empty of LC_ALL, LC_MESSAGES and LANG;
// "en_GB.UTF-8" asks for "en". Anything without a catalogue ("C", "de_DE") is Hungarian.
// Unlike gettext, LANGUAGE counts in the C locale too: the programs draw their own UTF-8
// screen, so no locale is needed to show a translation.
// `variable` stands for getenv, so tests give made-up environments.
std::string language_from_environment(const char* (*variable)(const char* name));

// The language of the texts from now on: kOwnLanguage or one with a catalogue.
void use_language(std::string_view language);
std::string_view language();

// A program text in the language in use, in code page 852: the Hungarian text itself is the
// key, and where the catalogue has no entry the Hungarian text is shown.
std::string tr(Cp852Literal hungarian);
// A text with places for other texts ("%s", filled in order with code page 852 texts), so a
// translation can order the sentence as its language does.
std::string tr_fill(Cp852Literal hungarian, std::initializer_list<std::string_view> fills);
// A text that leaves the console (table files, charts, an error stop's explanation) in the
// language in use, in UTF-8; it may hold letters code page 852 lacks.
std::string_view tr_utf8(std::string_view hungarian);

}  // namespace platform
