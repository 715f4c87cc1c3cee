#pragma once
// A toolkit header that knows a program: the check must refuse it.
#include "platform/clock.h"
#include "timing/partbench.h"
