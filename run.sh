#!/usr/bin/env bash
# Builds the programs and starts the one named: ./run.sh Partbench
# The programs are those add_program recorded; each starts in build-programs/work, where a
# copy of the sample text Proba lies for the file programs.
set -euo pipefail
cd "$(dirname "$0")"
cmake --preset programs >/dev/null
programs=$(paste -sd ' ' build-programs/programs.txt)
program=${1:-}
if [ -z "$program" ] || ! grep -qxF -- "$program" build-programs/programs.txt; then
  echo "usage: ./run.sh <program> [parameters]   (one of: $programs)" >&2
  exit 2
fi
shift
cmake --build --preset programs >/dev/null
mkdir -p build-programs/work
[ -e build-programs/work/Proba ] || cp samples/Proba build-programs/work/
cd build-programs/work
exec "../bin/$program" "$@"
