#pragma once
// The temporary files of unfinished outputs (platform/unfinished_files.h), each held as an entry
// of its folder's descriptor, so it is removed where it is even when the folder was moved or
// renamed meanwhile.
#include <string>

#include "platform/unfinished_files.h"

namespace platform::unfinished_files {

// Holds the entry `name` of the folder open as `folder` until forget; false when too many are
// held already or the name is longer than a folder entry can be.
bool hold(int folder, const std::string& name, int& slot);
void forget(int slot);

}  // namespace platform::unfinished_files
