#!/usr/bin/env bash
# shellcheck disable=SC2030,SC2031,SC2154 # each case in a subshell of its own; work is the script's
# The work folder that run.sh starts the programs in, for the homes and data folders a user's
# environment may hold. The password database is a stand-in named by FAKE_PASSWD_HOME.
# Usage: check_work_folder.sh <work_folder.sh> <sample file>
set -uo pipefail
script=$1
sample=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/home" "$scratch/pw" "$scratch/tree"
cat >"$scratch/bin/getent" <<'STUB'
#!/bin/sh
[ -n "${FAKE_PASSWD_HOME:-}" ] || exit 2
echo "user:x:$2:$2::$FAKE_PASSWD_HOME:/bin/sh"
STUB
chmod +x "$scratch/bin/getent"
export PATH="$scratch/bin:$PATH"
# shellcheck source=/dev/null
. "$script"
failures=0
name=teaching-console-programs

# check WHAT EXPECTED_OUTPUT EXPECTED_STATUS ENV...: work_folder_name with exactly these
# variables of HOME, XDG_DATA_HOME and FAKE_PASSWD_HOME set, from a folder in the scratch tree.
check() {
  local what=$1 expected=$2 status=$3 got got_status err
  shift 3
  # shellcheck disable=SC2163 # the arguments are NAME=VALUE
  got=$(cd "$scratch/tree" && unset HOME XDG_DATA_HOME FAKE_PASSWD_HOME && export "$@" &&
    work_folder_name 2>"$scratch/err")
  got_status=$?
  err=$(cat "$scratch/err")
  if [ "$got" != "$expected" ] || [ "$got_status" != "$status" ]; then
    echo "FAIL $what: got '$got' (status $got_status), expected '$expected' (status $status)"
    failures=$((failures + 1))
  fi
  if [ "$status" != 0 ] && [ "$(printf '%s\n' "$err" | wc -l)" != 1 ]; then
    echo "FAIL $what: not one line on standard error: $err"
    failures=$((failures + 1))
  fi
}

h=$scratch/home/.local/share/$name
p=$scratch/pw/.local/share/$name
check "the home" "$h" 0 HOME="$scratch/home"
check "an absolute XDG_DATA_HOME" "$scratch/data/$name" 0 HOME="$scratch/home" XDG_DATA_HOME="$scratch/data"
check "a relative XDG_DATA_HOME is ignored" "$h" 0 HOME="$scratch/home" XDG_DATA_HOME=data
check "an empty XDG_DATA_HOME is ignored" "$h" 0 HOME="$scratch/home" XDG_DATA_HOME=
check "HOME unset: the password database's" "$p" 0 FAKE_PASSWD_HOME="$scratch/pw"
check "HOME empty: the password database's" "$p" 0 HOME= FAKE_PASSWD_HOME="$scratch/pw"
check "HOME no folder: the password database's" "$p" 0 HOME="$scratch/none" FAKE_PASSWD_HOME="$scratch/pw"
check "HOME relative: the password database's" "$p" 0 HOME=. FAKE_PASSWD_HOME="$scratch/pw"
check "no home anywhere" "" 2 HOME=
check "the database's home no folder" "" 2 FAKE_PASSWD_HOME="$scratch/none"
check "the database's home relative" "" 2 FAKE_PASSWD_HOME=pw
check "no home, but an absolute XDG_DATA_HOME" "$scratch/data/$name" 0 XDG_DATA_HOME="$scratch/data"

# Preparing makes the folder with the sample in it, keeps a sample already there and, without
# a home, makes nothing.
(export HOME="$scratch/home" && unset XDG_DATA_HOME && prepare_work_folder "$sample" && [ "$work" = "$h" ] &&
  cmp -s "$sample" "$h/${sample##*/}") || { echo "FAIL preparing the folder"; failures=$((failures + 1)); }
echo kept >"$h/${sample##*/}"
(export HOME="$scratch/home" && unset XDG_DATA_HOME && prepare_work_folder "$sample" &&
  [ "$(cat "$h/${sample##*/}")" = kept ]) || { echo "FAIL keeping the sample there"; failures=$((failures + 1)); }
# (A HOME inside the scratch tree, so that a fault makes its folder there, not at the root.)
(cd "$scratch/tree" && export HOME="$scratch/tree/none" && unset XDG_DATA_HOME FAKE_PASSWD_HOME &&
  prepare_work_folder "$sample" 2>/dev/null)
status=$?
if [ "$status" != 2 ] || [ -n "$(ls -A "$scratch/tree")" ]; then
  echo "FAIL without a home: status $status, made: $(ls -A "$scratch/tree")"
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "all cases pass"
exit $((failures > 0))
