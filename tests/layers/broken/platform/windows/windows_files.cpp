// A Windows unit that knows the POSIX files: the check must refuse it.
#include "platform/files.h"
#include "platform/posix/file_destination.h"
