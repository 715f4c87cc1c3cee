// Started by the launcher tests: writes its arguments, each ended by a NUL, to
// launcher_child.out in the current folder.
#include <cstdio>

int main(int argc, char** argv) {
  std::FILE* out = std::fopen("launcher_child.out", "wb");
  if (out == nullptr) return 1;
  for (int i = 1; i < argc; ++i) std::fprintf(out, "%s%c", argv[i], '\0');
  return std::fclose(out) == 0 ? 7 : 1;
}
