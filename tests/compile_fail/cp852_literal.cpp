// Compiled by the tests with one TEXT_CASE: case 0 must compile, every other must fail
// because code page 852 lacks a character of the literal.
#include <string>

#include "platform/cp852.h"

#if TEXT_CASE == 0
#define TEXT "Hőmérséklet: ű, Ű, ő, Ő"
#elif TEXT_CASE == 1
#define TEXT "Hõmérséklet"  // õ typed for ő
#elif TEXT_CASE == 2
#define TEXT "hûtõ"  // û typed for ű
#elif TEXT_CASE == 3
#define TEXT "ár \xc3"  // a broken UTF-8 form
#elif TEXT_CASE == 4
#define TEXT "\xc0\xb5"  // an overlong form of '5'
#endif

std::string text() { return platform::to_cp852(TEXT); }
