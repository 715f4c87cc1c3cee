#pragma once
// A new screen with a centred title, in each of its forms.
#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace toolkit {

// The title right-aligned in a field of (length div 2) + 40, which centres it on 80 columns.
void write_centred(platform::Console& console, std::string_view title);

// Title, then an empty line; the attribute is left as it is.
void UJLAP_plain(platform::Console& console, std::string_view C);

// Title in high intensity and one line end only.
void UJLAP_bright(platform::Console& console, std::string_view C);

// The file programs' form. Black on light grey over the whole screen: the pause of TIZEDMP
// tenths of a second (a key wait when 0 or less) with the old screen still shown, then the
// cleared screen and the title.
void UJLAP_file(platform::Console& console, std::string_view C, std::int32_t TIZEDMP);

}  // namespace toolkit
