#pragma once
// Trials of a program's recursions on this browser's worker stack, for its depth probe.
#include <cstdint>

#include "platform/program.h"

namespace web_edition {

// Whether trial(size) ran to its end: a stack that runs out ends only the trial.
bool stack_holds(platform::StackTrial trial, std::uint32_t size);

}  // namespace web_edition
