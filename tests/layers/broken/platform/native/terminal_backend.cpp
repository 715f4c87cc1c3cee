// A native unit that knows a web unit: the check must refuse it.
#include "platform/native/terminal_backend.h"
#include "platform/web/web_backend.h"
