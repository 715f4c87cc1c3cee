#!/usr/bin/env bash
# The layers stay visible: platform/ includes only platform/, toolkit/ also platform/,
# tables/ also toolkit/; a program folder includes the layers below it and itself, never
# another program's folder, and only a program that links tables/ includes it. Every project
# include names its folder, so a quoted include outside the allowed folders is a break.
# Each machine's units (platform/native, platform/web, platform/windows) include the shared
# platform and their own folder, never another machine's; the POSIX files (platform/posix), which
# the terminal and browser editions share, include no machine's and are no part of Windows'. The
# shared platform, the toolkit, the tables and the programs include none of these (a program's
# main() is made by the build, outside its folder).
# The test doubles (tests/testing, tests/support) stay out of everything shipped: no folder
# outside tests/, fuzz/ and bench/ includes them or names their libraries in its CMake files.
# Usage: check_layers.sh <source root> <program folders>
# (the program folders: a line each, the folder and the folders it may include, as the build
# writes them from add_program into program_folders.txt)
set -uo pipefail
folders=$(realpath "$2") || exit 2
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
machine_units() {
  local folder=$1 pattern=$2 message=$3
  [[ -d $folder ]] || return 0
  report "$message" < <(
    find "$folder" \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE "^\s*#\s*include\s*\"platform/($pattern)/" {} +)
}
check platform 'platform'
machine_units platform/native 'web|windows' "a native unit includes another machine's unit"
machine_units platform/web 'native|windows' "a web unit includes another machine's unit"
machine_units platform/windows 'native|web|posix' "a Windows unit includes another machine's unit"
machine_units platform/posix 'native|web|windows' "a POSIX unit includes a machine's unit"
report "the shared platform includes a machine's unit" < <(
  find platform -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE '^\s*#\s*include\s*"platform/(native|web|windows|posix)/' {} +)
check toolkit 'platform|toolkit'
check tables 'platform|toolkit|tables'
machine_units toolkit 'native|web|windows|posix' "toolkit/ includes a machine's unit"
machine_units tables 'native|web|windows|posix' "tables/ includes a machine's unit"
while read -r program allowed; do
  check "$program" "$allowed"
  machine_units "$program" 'native|web|windows|posix' "$program/ includes a machine's unit"
done <"$folders"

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
