#!/usr/bin/env bash
# The shell scripts pass shellcheck: every tracked *.sh and every tracked file that starts
# with a shell's #! line (the layer check's broken tree and the checks' planted faults aside).
# Usage: check_shell.sh <source root> [file...]; without files, every tracked script.
# Exit status 77 (a skipped test) where shellcheck is not installed.
set -uo pipefail
cd "$1" || exit 2
shift
command -v shellcheck >/dev/null || { echo "shellcheck not found: the scripts are not checked"; exit 77; }
scripts=("$@")
if ((${#scripts[@]} == 0)); then
  while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba|da)?sh\b'; then scripts+=("$file"); fi
  done < <(git ls-files ':!tests/layers' ':!tests/planted' ':!*.cpp' ':!*.h' ':!*.md' ':!fuzz/corpus')
fi
shellcheck --external-sources "${scripts[@]}"
