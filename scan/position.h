#pragma once
#include <cstdint>

#include "platform/range_checked.h"

namespace scanbench {

// The position before p; below 1 is a range error.
inline std::uint32_t before(std::uint32_t p) { return platform::narrow<std::uint32_t>(std::int64_t{p} - 1); }

}  // namespace scanbench
