// A POSIX unit that knows one machine's: the check must refuse it.
#include "platform/posix/fd_io.h"
#include "platform/native/terminal_session.h"
