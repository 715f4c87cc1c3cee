// A text looked up that the catalogue beside lacks, and one it holds.
#include "platform/language.h"

std::string title() { return platform::tr("Kész") + platform::tr("Mentés"); }
