// A web unit that knows a native unit: the check must refuse it.
#include "platform/web/web_clock.h"
#include "platform/native/system_clock.h"
