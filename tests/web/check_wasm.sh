#!/usr/bin/env bash
# The module keeps its measurements honest: every recursion still calls itself as often as
# in the native build, and no measured function carries Asyncify's instrumentation (a read
# of its state global), while the key wait does.
# Usage: check_wasm.sh MODULE.wasm RECURSIONS (NAME:LEAST lines) UNINSTRUMENTED (NAME lines)
set -euo pipefail
module=$1 recursions=$2 uninstrumented=$3
text=$(mktemp)
trap 'rm -f "$text"' EXIT
wasm-dis "$module" -o "$text"

# Per function: its self-call sites and its reads of the state global that stop_unwind sets.
report() {
  awk -v f="$1" '
    /^ \(func \$asyncify_stop_unwind$/ { getline; sub(/.*global.set /, ""); state = $0 }
    /^ \(func / { name = $2; inside = index(name, "::" f "\\28") > 0; if (inside) found = name; next }
    inside && index($0, "(call " found) > 0 { calls++ }
    inside && index($0, "global.get ") > 0 { gets[$0]++ }
    END {
      if (found == "") { print "missing"; exit }
      for (g in gets) if (index(g, state ")") > 0) reads += gets[g]
      print calls + 0, reads + 0
    }' "$text"
}

failures=0
while IFS=: read -r name least; do
  read -r calls reads <<<"$(report "$name")"
  echo "$name: $calls recursive call sites, $reads instrumentation reads"
  if [ "$calls" = missing ] || [ "$calls" -lt "$least" ] || [ "$reads" -ne 0 ]; then failures=1; fi
done <"$recursions"
while read -r name; do
  read -r calls reads <<<"$(report "$name")"
  [ "$calls" = missing ] && { echo "$name: inlined into its caller"; continue; }
  echo "$name: $reads instrumentation reads"
  [ "$reads" -eq 0 ] || failures=1
done <"$uninstrumented"
# The check sees instrumentation where there is some: the console's key read waits.
read -r _ reads <<<"$(report read_key)"
echo "Console::read_key: $reads instrumentation reads"
[ "$reads" -gt 0 ] || failures=1
exit $failures
