#!/usr/bin/env bash
# Fails unless the machine code of FUNCTION in BINARY still calls itself at least MIN times:
# an optimiser that turned the recursion into a loop would make the timings meaningless.
# FUNCTION<*> stands for the instances of a template (a program builds one).
set -euo pipefail
binary=$1 function=$2 min=$3
calls=$(objdump -d -C --no-show-raw-insn "$binary" | awk -v f="$function" '
  BEGIN { if (!sub(/<\*>$/, "<", f)) f = f "(" }
  /^[0-9a-f]+ <.*>:$/ { inside = index($0, "<" f) > 0 || index($0, "::" f) > 0; next }
  inside && /call/ && (index($0, "<" f) > 0 || index($0, "::" f) > 0) { n++ }
  END { print n + 0 }')
echo "$function in $(basename "$binary"): $calls recursive call sites"
[ "$calls" -ge "$min" ]
