#!/usr/bin/env bash
# Each manual page lists as its OPTIONS the options its program's --help names ("--NAME
# FILE", the same in the English and the Hungarian paragraph) and the three every program
# takes (--help, --version, --), no more and no fewer.
# Usage: check_man_options.sh <folder of the pages> <folder of the programs> <program>...
set -euo pipefail
man=$1
bin=$2
shift 2
status=0
for program in "$@"; do
  # The first word of each item of the OPTIONS section, its \- read as -.
  page=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$man/$program.1" |
    sed -nE 's/^\.BI? +((\\-)+[a-z]*).*/\1/p' | sed 's/\\-/-/g' | sort)
  help=$("$bin/$program" --help | tr '\n' ' ')
  english=$(printf '%s' "${help%%  *}" | grep -oE -- '--[a-z]+ FILE' | cut -d' ' -f1 | sort -u || true)
  hungarian=$(printf '%s' "${help#*  }" | grep -oE -- '--[a-z]+ FÁJL' | cut -d' ' -f1 | sort -u || true)
  expected=$({
    printf '%s\n' -- --help --version
    [ -z "$english" ] || printf '%s\n' "$english"
  } | sort)
  if [ "$english" != "$hungarian" ]; then
    echo "$program --help: the English paragraph names [$english], the Hungarian one [$hungarian]"
    status=1
  fi
  if [ "$page" != "$expected" ]; then
    echo "$program.1 lists the options [${page//$'\n'/ }], --help names [${expected//$'\n'/ }]"
    status=1
  fi
done
exit $status
