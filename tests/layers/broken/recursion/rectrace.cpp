// A program that measures nothing and knows the tables: the check must refuse it.
#include "recursion/rectrace.h"
#include "tables/csv_file.h"
