#pragma once
// One row of the timing tables: bars in columns 17, 27, 37, 49 and 61.
#include <cstdint>

#include "platform/console.h"

namespace toolkit {

// IDO1..IDO3 in hundredths of a second; the row shows them times 100.
void KIIR(platform::Console& console, std::int16_t DIK, std::uint32_t DB1, std::uint32_t DB2, double IDO1, double IDO2,
          double IDO3);

}  // namespace toolkit
