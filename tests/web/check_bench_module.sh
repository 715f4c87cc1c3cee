#!/usr/bin/env bash
# The benchmark's module times the edition's own code: every measured form, recursion and
# timing loop is the same function, instruction for instruction, in both modules, so the
# engine is handed the same code the page's programs run.
# Usage: check_bench_module.sh EDITION.wasm BENCH.wasm UNINSTRUMENTED
#   UNINSTRUMENTED: KIND NAME lines, as check_wasm.sh reads them
set -euo pipefail
edition=$1 bench=$2 uninstrumented=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
wasm-dis "$edition" -o "$folder/edition.wat"
wasm-dis "$bench" -o "$folder/bench.wat"
# The functions of a listed name, each whole, in the module's order.
functions() {
  awk -v name="$1" '
    BEGIN { key = sub(/<\*>$/, "<", name) ? "::" name : "::" name "\\28" }
    /^ \(func / { within = index($2, key) > 0 }
    /^ \(/ && !/^ \(func / { within = 0 }
    within' "$2"
}
failures=0
while read -r name; do
  functions "$name" "$folder/edition.wat" >"$folder/a"
  functions "$name" "$folder/bench.wat" >"$folder/b"
  if [ ! -s "$folder/a" ] || ! cmp -s "$folder/a" "$folder/b"; then
    echo "$name: not the same code in the benchmark's module"
    failures=1
  fi
done < <(awk '{ print $2 }' "$uninstrumented" | sort -u)
[ "$failures" = 0 ] && echo "the benchmark's module holds the edition's measured forms and timing loops"
exit "$failures"
