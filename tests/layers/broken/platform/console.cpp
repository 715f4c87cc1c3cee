// A shared unit that knows one machine's: the check must refuse it.
#include "platform/console.h"
#include "platform/native/terminal_session.h"
