#!/usr/bin/env bash
# Usage: check_stage_runs.sh STAGE_SCRIPT TEST_FOLDER
# A browser test file the stage never runs is a test that never fails: names each
# TEST_FOLDER/*_test.mjs that STAGE_SCRIPT does not run with node.
set -euo pipefail
stage=$1
unrun=()
for file in "$2"/*_test.mjs; do
  name=$(basename "$file")
  grep -qE "node tests/web/${name//./\\.}( |$)" "$stage" || unrun+=("$name")
done
if [ "${#unrun[@]}" -gt 0 ]; then
  echo "$stage runs no:"
  printf '  %s\n' "${unrun[@]}"
  exit 1
fi
