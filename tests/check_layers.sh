#!/usr/bin/env bash
# The layers stay visible: a file of platform/ includes only platform/, a file of toolkit/
# only toolkit/ and platform/. Every project include names its folder, so a quoted include
# outside the allowed folders is a break. Usage: check_layers.sh <source root>
set -uo pipefail
cd "$1" || exit 2
breaks=0
check() {
  local layer=$1 allowed=$2 hit
  while IFS= read -r hit; do
    echo "$layer/ reaches above itself: $hit"
    breaks=1
  done < <(find "$layer" \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE '^\s*#\s*include\s*"' {} + |
           grep -vE "#\s*include\s*\"($allowed)/")
}
check platform 'platform'
check toolkit 'platform|toolkit'
exit $breaks
