#!/usr/bin/env bash
# Builds the programs and starts the one named: ./run.sh Partbench
set -euo pipefail
cd "$(dirname "$0")"
programs="Partbench Choosebench Fibbench Rectrace"
program=${1:-}
if [ -z "$program" ]; then
  echo "usage: ./run.sh <program>   (one of: $programs)" >&2
  exit 2
fi
cmake --preset programs >/dev/null
cmake --build --preset programs >/dev/null
if [ ! -x "build-programs/bin/$program" ]; then
  echo "no such program: $program (one of: $programs)" >&2
  exit 2
fi
shift
exec "build-programs/bin/$program" "$@"
