#include "platform/line_editor.h"

namespace platform {

bool LineEditor::feed(int key, std::string& echo) {
  if (after_extended_) {  // the scan code of an arrow or function key
    after_extended_ = false;
    return false;
  }
  if (key == 0) {
    after_extended_ = true;
  } else if (key == 13) {
    echo += "\r\n";
    return true;
  } else if (key == 8) {
    if (!line_.empty()) {
      line_.pop_back();
      echo += "\b \b";
    }
  } else if (key >= 32 && line_.size() < kMaxLength) {
    line_ += static_cast<char>(key);
    echo += static_cast<char>(key);
  }
  return false;
}

}  // namespace platform
