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
cmake --preset default -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build >/dev/null
if [ ! -x "build/bin/$program" ]; then
  echo "no such program: $program (one of: $programs)" >&2
  exit 2
fi
shift
exec "build/bin/$program" "$@"
