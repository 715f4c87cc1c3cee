#include <string>

#include "toolkit/ujlap.h"

namespace toolkit {

void write_centred(platform::Console& console, std::string_view title) {
  const std::size_t field = title.size() / 2 + 40;
  if (title.size() < field) console.write(std::string(field - title.size(), ' '));
  // A title holds no control of its own: any there comes with a file name.
  console.write_symbols(title);
}

}  // namespace toolkit
