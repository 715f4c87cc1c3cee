#pragma once
// A toolkit header that knows the tables above it: the check must refuse it.
#include "tables/csv_file.h"
