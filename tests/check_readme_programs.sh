#!/usr/bin/env bash
# The README's table of programs names exactly the programs that add_program recorded.
# Usage: check_readme_programs.sh <README.md> <program>...
set -euo pipefail
readme=$1
shift
# shellcheck disable=SC2016 # the backticks are the Markdown's, not a command
listed=$(sed -nE 's/^\| `([A-Za-z]+)` \|.*/\1/p' "$readme" | sort)
built=$(printf '%s\n' "$@" | sort)
if [ "$listed" != "$built" ]; then
  echo "README table and add_program differ (< README, > built):"
  diff <(echo "$listed") <(echo "$built") | grep '^[<>]'
  exit 1
fi
