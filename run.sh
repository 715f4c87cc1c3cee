#!/usr/bin/env bash
# Builds the programs and starts the one named: ./run.sh Partbench
# The programs are those add_program recorded; each starts in a folder of the user's own,
# where a copy of the sample text Proba lies for the file programs.
set -euo pipefail
cd "$(dirname "$0")"
. ./install_missing.sh
install_missing cmake ninja-build g++
cmake --preset programs >/dev/null
programs=$(paste -sd ' ' build-programs/programs.txt)
program=${1:-}
if [ -z "$program" ] || ! grep -qxF -- "$program" build-programs/programs.txt; then
  echo "usage: ./run.sh <program> [parameters]   (one of: $programs)" >&2
  exit 2
fi
shift
cmake --build --preset programs >/dev/null
# A folder of the user's own, outside the source tree, that holds a copy of the sample text.
work="${XDG_DATA_HOME:-$HOME/.local/share}/teaching-console-programs"
mkdir -p "$work"
[ -e "$work/Proba" ] || cp samples/Proba "$work/"
bin="$PWD/build-programs/bin/$program"
cd "$work"
status=0
"$bin" "$@" || status=$?
echo "($program ran in $work)" >&2
exit "$status"
