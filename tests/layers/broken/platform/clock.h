#pragma once
// A platform header that knows the toolkit: the check must refuse it.
#include "toolkit/stopwatch.h"
