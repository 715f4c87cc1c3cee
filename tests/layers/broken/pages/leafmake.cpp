// A program that knows another program's folder: the check must refuse it.
#include "pages/leafmake.h"
#include "runlength/runview.h"
