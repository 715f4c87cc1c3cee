// A program source that knows a test double: the check must refuse it.
#include "runlength/runview.h"
#include "testing/memory_folder.h"
