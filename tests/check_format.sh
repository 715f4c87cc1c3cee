#!/usr/bin/env bash
# The C++ sources stand as clang-format 14 lays them out with the tree's .clang-format (the
# layer check's broken tree and the checks' planted faults aside): names each file that
# differs and fails.
# Usage: check_format.sh <source root> [file...]; without files, every tracked source.
# Exit status 77 (a skipped test) where clang-format 14 is not installed.
set -uo pipefail
cd "$1" || exit 2
shift
clang_format=${CLANG_FORMAT:-clang-format-14}
command -v "$clang_format" >/dev/null || { echo "$clang_format not found: the format is not checked"; exit 77; }
files=("$@")
if ((${#files[@]} == 0)); then
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h' ':!tests/layers' ':!tests/planted')
  else
    mapfile -t files < <(find . \( -name 'build*' -o -name node_modules -o -path ./tests/layers \
                              -o -path ./tests/planted \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
fi
if ! out=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1); then
  echo "not laid out as .clang-format says (clang-format-14 -i FILE):"
  sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/  \1/p' <<<"$out" | sort -u
  exit 1
fi
