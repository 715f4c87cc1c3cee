// The toolkit knows the native process start: the check must refuse it.
#include "toolkit/beolvas.h"
#include "platform/native/program_main.h"
