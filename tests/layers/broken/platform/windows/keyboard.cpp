// A Windows unit that knows a native unit: the check must refuse it.
#include "platform/windows/keyboard.h"
#include "platform/native/terminal_session.h"
