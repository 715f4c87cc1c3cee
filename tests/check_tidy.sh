#!/usr/bin/env bash
# The product code passes the tree's .clang-tidy (clang-tidy 14): names each warning and fails.
# A source of the build is checked with its flags from the build's compile_commands.json; the
# browser edition's files that compile without emscripten's headers with the language standard
# alone (the rest are built for the browser only).
# Usage: check_tidy.sh <source root> <build folder> [file...]; without files, the product code:
# platform/, toolkit/, tables/, the program folders and web_edition/.
# Exit status 77 (a skipped test) where clang-tidy 14 is not installed.
set -uo pipefail
cd "$1" || exit 2
build=$2
shift 2
tidy=${CLANG_TIDY:-clang-tidy-14}
command -v "$tidy" >/dev/null || { echo "$tidy not found: the habits are not checked"; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json"; exit 2; }

folders=(platform toolkit tables web_edition)
mapfile -t -O ${#folders[@]} folders < <(cut -d' ' -f1 "$build/program_folders.txt")
built=$(sed -nE "s|^ *\"file\": \"$PWD/(.*)\",?$|\1|p" "$build/compile_commands.json")
files=("$@")
if ((${#files[@]} == 0)); then
  # The native build's sources reach their headers; the browser's files are taken one by one.
  mapfile -t files < <(grep -E "^($(IFS='|'; echo "${folders[*]}"))/" <<<"$built"
                       git ls-files web_edition platform/web | grep -E '\.(cpp|h)$')
fi

checked_with_build=()
checked_alone=()
for file in "${files[@]}"; do
  if grep -qxF "$file" <<<"$built"; then
    checked_with_build+=("$file")
  elif ! grep -q '#include <emscripten.h>' "$file"; then
    checked_alone+=("$file")
  fi
done
# The tree's own headers are checked through the sources that include them; each warning is told once.
header_filter="^$PWD/($(IFS='|'; echo "${folders[*]}"))/"
tidy_built() { "$tidy" --quiet -p "$build" --header-filter="$header_filter" "$@"; }
tidy_alone() { "$tidy" --quiet --header-filter="$header_filter" "$@" -- -std=c++20 -x c++ -I"$PWD"; }
export -f tidy_built tidy_alone
export tidy build header_filter
# Four files to a clang-tidy, as many at once as there are cores.
in_parallel() {
  local how=$1
  shift
  (($# > 0)) || return 0
  printf '%s\0' "$@" | xargs -0 -P "$(nproc)" -n 4 bash -c "$how \"\$@\"" "$how"
}
status=0
out=$({
  in_parallel tidy_built "${checked_with_build[@]}"
  in_parallel tidy_alone "${checked_alone[@]}"
} 2>&1) || status=$?
warnings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' <<<"$out" | sort -u)
if [ -n "$warnings" ]; then
  echo "not as .clang-tidy asks (clang-tidy-14 -p $build FILE):"
  while IFS= read -r line; do echo "  ${line#"$PWD"/}"; done <<<"$warnings"
  exit 1
fi
# Without a warning, a failure is clang-tidy's own.
((status == 0)) || { echo "$out"; exit 1; }
echo "${#checked_with_build[@]} sources with their build's flags and ${#checked_alone[@]} alone: no warning"
