#pragma once
// A tables header that knows a program: the check must refuse it.
#include "toolkit/kiir.h"
#include "scan/scanbench.h"
