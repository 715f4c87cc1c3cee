// Laid out against the tree's .clang-format: the format check must name this file.
int  planted( ){return 1;}
