/*
 * Writes one table row with fixed field widths, which keep the bars under each other.
 */
#include "toolkit/kiir.h"

#include "toolkit/text_attributes.h"

namespace toolkit {

void KIIR(platform::Console& console, std::int16_t DIK, std::uint32_t DB1, std::uint32_t DB2, double IDO1, double IDO2,
          double IDO3) {
  // A row must start in column 1, or its bars would shift.
  if (console.where_x() != 1) console.writeln();
  high_intensity(console);
  console.write_int(DIK, 15);
  normal_intensity(console);
  console.write(" | ");
  console.write_uint(DB1, 7);
  console.write(" | ");
  console.write_uint(DB2, 7);
  for (double ido : {IDO1, IDO2, IDO3}) {
    console.write(" | ");
    // A time of 0.5 hundredths is shown as 50.
    console.write_fixed(100 * ido, 9, 5);
  }
  console.writeln();
}

}  // namespace toolkit
