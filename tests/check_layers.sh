#!/usr/bin/env bash
# The layers stay visible: platform/ includes only platform/, toolkit/ also platform/,
# tables/ also toolkit/; a program folder includes the layers below it and itself, never
# another program's folder, and only the measuring programs include tables/. Every project
# include names its folder, so a quoted include outside the allowed folders is a break.
# Usage: check_layers.sh <source root>
set -uo pipefail
cd "$1" || exit 2
breaks=0
check() {
  local folder=$1 allowed=$2 hit
  [[ -d $folder ]] || return 0
  while IFS= read -r hit; do
    echo "$folder/ includes what it may not: $hit"
    breaks=1
  done < <(find "$folder" \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE '^\s*#\s*include\s*"' {} + |
           grep -vE "#\s*include\s*\"($allowed)/")
}
check platform 'platform'
check toolkit 'platform|toolkit'
check tables 'platform|toolkit|tables'
for program in timing scan; do
  check "$program" "platform|toolkit|tables|$program"
done
for program in recursion pages runlength; do
  check "$program" "platform|toolkit|$program"
done
exit $breaks
