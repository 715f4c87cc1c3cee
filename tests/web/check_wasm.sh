#!/usr/bin/env bash
# The module keeps its measurements honest: every recursion still calls itself as often as in
# the native build; every measured form and every timing loop is a function of its own that
# carries none of Asyncify's instrumentation (a read of its state global), and no instrumented
# function calls a measured form, so none is timed from inside a dialogue; the key wait is
# instrumented.
# Usage: check_wasm.sh MODULE.wasm RECURSIONS UNINSTRUMENTED
#   RECURSIONS: NAME:LEAST lines, a recursion and its least number of self-call sites
#   UNINSTRUMENTED: KIND NAME lines; KIND is measured (a timed form), recursion (a plain call
#   for its depth) or loop (a timing loop; NAME<*> stands for every instance of a template)
set -euo pipefail
module=$1 recursions=$2 uninstrumented=$3
text=$(mktemp)
trap 'rm -f "$text"' EXIT
wasm-dis "$module" -o "$text"
# The global that asyncify_stop_unwind sets: Asyncify's state.
state=$(awk '/^ \(func \$asyncify_stop_unwind$/ { getline; sub(/.*global.set /, ""); print; exit }' "$text")

awk -v state="$state" '
  # A listed name as it shows in the module: "::NAME(" or, for a template, "::NAME<".
  function key(name) { return sub(/<\*>$/, "<", name) ? "::" name : "::" name "\\28" }
  FILENAME == ARGV[1] { split($0, r, ":"); recursion[++recursions] = r[1]; least[r[1]] = r[2]; next }
  FILENAME == ARGV[2] { listed[++names] = $2; kind[$2] = $1; next }
  /^ \(func / {
    fn = $2
    for (i = 1; i <= names; ++i) if (index(fn, key(listed[i])) > 0) { functions[listed[i]]++; of[fn] = listed[i] }
    for (i = 1; i <= recursions; ++i) if (index(fn, key(recursion[i])) > 0 && !(recursion[i] in self)) self[recursion[i]] = fn
    next
  }
  index($0, "global.get " state ")") > 0 { reads[fn]++ }
  match($0, /\(call \$[^ )]+/) {
    callee = substr($0, RSTART + 6, RLENGTH - 6)
    calls[fn, callee]++
    callers[callee] = callers[callee] " " fn
  }
  END {
    failures = 0
    for (i = 1; i <= recursions; ++i) {
      n = recursion[i]; fn = self[n]
      if (fn == "") { print n ": missing"; failures = 1; continue }
      printf "%s: %d recursive call sites, %d instrumentation reads\n", n, calls[fn, fn], reads[fn]
      if (calls[fn, fn] < least[n] || reads[fn] > 0) failures = 1
    }
    for (i = 1; i <= names; ++i) {
      n = listed[i]
      if (functions[n] == 0) { print n ": inlined into its caller, no function of its own"; failures = 1; continue }
      total = 0
      for (fn in of) if (of[fn] == n) total += reads[fn]
      printf "%s (%s, %d function%s): %d instrumentation reads\n", n, kind[n], functions[n], (functions[n] > 1 ? "s" : ""), total
      if (total > 0) failures = 1
      if (kind[n] != "measured") continue
      for (fn in of) {
        if (of[fn] != n) continue
        split(callers[fn], from, " ")
        for (j in from) if (reads[from[j]] > 0) { print "  called from the instrumented " from[j]; failures = 1 }
      }
    }
    # The check sees instrumentation where there is some: the console'"'"'s key read waits.
    for (fn in reads) if (index(fn, "::read_key\\28") > 0) key_reads += reads[fn]
    printf "Console::read_key: %d instrumentation reads\n", key_reads
    if (key_reads == 0) failures = 1
    exit failures
  }' "$recursions" "$uninstrumented" "$text"
