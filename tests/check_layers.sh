#!/usr/bin/env bash
# The layers stay visible: platform/ includes only platform/, toolkit/ also platform/,
# tables/ also toolkit/; a program folder includes the layers below it and itself, never
# another program's folder, and only the measuring programs include tables/. Every project
# include names its folder, so a quoted include outside the allowed folders is a break.
# The test doubles (tests/testing, tests/support) stay out of everything shipped: no folder
# outside tests/, fuzz/ and bench/ includes them or names their libraries in its CMake files.
# Usage: check_layers.sh <source root>
set -uo pipefail
cd "$1" || exit 2
breaks=0
report() {
  local message=$1 hit
  while IFS= read -r hit; do
    echo "$message: $hit"
    breaks=1
  done
}
check() {
  local folder=$1 allowed=$2
  [[ -d $folder ]] || return 0
  report "$folder/ includes what it may not" < <(
    find "$folder" \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE '^\s*#\s*include\s*"' {} + |
      grep -vE "#\s*include\s*\"($allowed)/")
}
check platform 'platform'
check toolkit 'platform|toolkit'
check tables 'platform|toolkit|tables'
for program in timing scan; do
  check "$program" "platform|toolkit|tables|$program"
done
for program in recursion pages runlength; do
  check "$program" "platform|toolkit|$program"
done

mapfile -t shipped < <(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' \
                         ! -name tests ! -name fuzz ! -name bench -printf '%P\n' | sort)
if ((${#shipped[@]} > 0)); then
  report "a shipped folder includes a test double" < <(
    find "${shipped[@]}" \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE '^\s*#\s*include\s*"(testing|support)/' {} +)
  report "a shipped folder links a test double" < <(
    find "${shipped[@]}" \( -name CMakeLists.txt -o -name '*.cmake' \) \
      -exec awk '{ code = $0; sub(/#.*/, "", code) }
                 code ~ /(^|[^A-Za-z0-9_])(testing|test_support|program_runner)([^A-Za-z0-9_]|$)/ { print FILENAME ":" FNR ":" $0 }' {} +)
fi
exit $breaks
