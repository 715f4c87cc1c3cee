#!/usr/bin/env bash
# The README's table of programs is, row for row, the one add_program declared: each name
# with its summary, in the same order.
# Usage: check_readme_programs.sh <README.md> <the declared table>
set -euo pipefail
# shellcheck disable=SC2016 # the backticks are the Markdown's, not a command
listed=$(grep -E '^\| `[A-Za-z]+` \|' "$1")
if [ "$listed" != "$(cat "$2")" ]; then
  echo "README table and add_program differ (< README, > declared):"
  diff <(echo "$listed") "$2" | grep '^[<>]'
  exit 1
fi
