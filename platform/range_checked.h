#pragma once
// Range checks of the measuring programs: an index or a narrowed value outside its declared
// range ends the program with runtime error 201. The checks are cheap, predictable branches.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/console.h"

namespace platform {

template <class T, long First, long Last>
class RangeArray {
 public:
  T& operator[](long index) {
    if (index < First || index > Last) [[unlikely]]
      runtime_error(stop_number::kRangeError);
    return items_[static_cast<std::size_t>(index - First)];
  }
  const T& operator[](long index) const {
    if (index < First || index > Last) [[unlikely]]
      runtime_error(stop_number::kRangeError);
    return items_[static_cast<std::size_t>(index - First)];
  }
  // Checks the bounds of a whole range once, for loops that provably stay inside it;
  // the result is indexed like the array itself.
  T* checked_range(long from, long to) {
    if (from < First || to > Last || from > to) [[unlikely]]
      runtime_error(stop_number::kRangeError);
    return items_.data() - First;
  }

 private:
  std::array<T, Last - First + 1> items_;  // zeroed only where the owner value-initialises it
};

// A value stored into a narrower variable.
template <class Narrow, class Wide>
Narrow narrow(Wide value) {
  if (value < static_cast<Wide>(std::numeric_limits<Narrow>::min()) ||
      value > static_cast<Wide>(std::numeric_limits<Narrow>::max())) [[unlikely]] {
    runtime_error(stop_number::kRangeError);
  }
  return static_cast<Narrow>(value);
}

}  // namespace platform
