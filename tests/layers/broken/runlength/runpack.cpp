// A program that links no tables and knows them: the check must refuse it.
#include "runlength/runpack.h"
#include "tables/csv_file.h"
