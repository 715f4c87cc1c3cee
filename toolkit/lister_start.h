#pragma once
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace toolkit {

// The status of a converter whose lister could not be started.
inline constexpr int kListerNotStarted = 1;

// A converter's last steps: its lister started on the output just written and waited for,
// then a key. A lister that cannot be started is told in one line, and the status tells it:
// 0, or kListerNotStarted. `lister` is the program's name as the converter gives it.
int list_output(platform::Machine& machine, std::string_view lister, const std::string& output);

}  // namespace toolkit
