// A Windows unit that knows a native unit other than the process start: the check must refuse it.
#include "platform/windows/keyboard.h"
#include "platform/native/terminal_session.h"
#include "platform/native/program_main.h"
