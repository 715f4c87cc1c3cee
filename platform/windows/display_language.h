#pragma once
// The language of a Windows program: the environment's, as on Linux, where it names one;
// else the display language the user chose for Windows.
#include <string>
#include <windows.h>

namespace platform {

// `variable` stands for getenv and `display` for GetUserDefaultUILanguage, so tests give
// made-up ones. LANGUAGE, LC_ALL, LC_MESSAGES and LANG decide when one of them is set and not
// empty; otherwise an English display gives English, any other Hungarian.
std::string windows_language(const char* (*variable)(const char* name), LANGID display);

}  // namespace platform
