#!/usr/bin/env bash
# cmake --install puts every program into bin/ under the prefix, so a converter finds its
# lister next to itself. Usage: check_install.sh <build folder> <program>...
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
missing=0
for program in "$@"; do
  if [ ! -x "$prefix/bin/$program" ]; then
    echo "not installed: bin/$program"
    missing=1
  fi
done
exit $missing
