#pragma once
#include "platform/console.h"
#include "platform/files.h"

namespace toolkit {

// A converter's input read to its end: where a byte 26 ended the text before the file's
// physical end, one line says so, so that what stands after it is not dropped without a word.
// BE is still open.
void tell_early_text_end(platform::Console& console, platform::TextFile& BE);

}  // namespace toolkit
