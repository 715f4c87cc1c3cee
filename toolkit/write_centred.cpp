/*
 * Centres a title by writing blanks before it.
 */
#include <string>

#include "toolkit/ujlap.h"

namespace toolkit {

void write_centred(platform::Console& console, std::string_view title) {
  const std::size_t field = title.size() / 2 + 40;
  // The test keeps the unsigned subtraction from wrapping: 10 characters get 45 - 10 = 35 blanks,
  // 79 or more get none.
  if (title.size() < field) console.write(std::string(field - title.size(), ' '));
  console.write(title);
}

}  // namespace toolkit
