#include "toolkit/early_text_end.h"

#include "platform/language.h"

namespace toolkit {

void tell_early_text_end(platform::Console& console, platform::TextFile& BE) {
  // Bytes ahead at the end of the text: the byte 26 that ended it, and whatever follows.
  if (BE.ahead().empty()) return;
  console.writeln(platform::tr("A szöveg a 26-os kódú bájtnál véget ért, a fájl többi része kimaradt."));
}

}  // namespace toolkit
