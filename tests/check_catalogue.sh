#!/usr/bin/env bash
# The English catalogue cannot fall behind the code: every text the code looks up, tr("..."),
# tr_fill("...", ...) or tr_utf8("...") in C++, a Cp852Literal constant, or t('...') in the page's scripts, has an
# entry in the PO file with a translation, and every entry is a text the code looks up. (That a
# translation can be shown in code page 852 the build checks: each becomes a Cp852Literal.)
# Usage: check_catalogue.sh <source root> <po file>
set -euo pipefail
root=$1
po=$(realpath "$2")
cd "$root"

# The texts looked up, as the code spells them (escapes kept), one a line; a call may be
# broken across lines.
looked_up() {
  # shellcheck disable=SC2016 # the $1 is perl's
  find . \( -path ./tests -o -path './build*' -o -path ./node_modules -o -path ./fuzz -o -path ./bench \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r perl -0777 -ne '
      print "$1\n" while /\btr(?:_utf8|_fill)?\(\s*"((?:[^"\\]|\\.)*)"/g;
      print "$1\n" while /Cp852Literal\s+[A-Za-z_]\w*\s*=\s*"((?:[^"\\]|\\.)*)"/g;'
  if [ -d web ]; then
    # The page writes its texts in single quotes; as PO strings they are in double quotes.
    # shellcheck disable=SC2016 # the $1 and $t are perl's
    find web -name '*.js' -print0 | xargs -0 -r perl -0777 -ne '
      while (/\bt\(\s*\x27((?:[^\x27\\]|\\.)*)\x27/g) { my $t = $1; $t =~ s/\\\x27/\x27/g; $t =~ s/"/\\"/g; print "$t\n" }'
  fi
}

# Each entry of the PO file as msgid, a tab, msgstr; the header (empty msgid) left out.
entries() {
  awk '
    function flush() { if (field == "str" && id != "") print id "\t" str; field = "" }
    /^msgid "/ { flush(); field = "id"; id = substr($0, 8, length($0) - 8); next }
    /^msgstr "/ { field = "str"; str = substr($0, 9, length($0) - 9); next }
    /^"/ && field != "" { part = substr($0, 2, length($0) - 2); if (field == "id") id = id part; else str = str part; next }
    { flush() }
    END { flush() }' "$po"
}

wanted=$(looked_up | sort -u)
present=$(entries | awk -F'\t' '$2 != "" { print $1 }' | sort -u)
known=$(entries | cut -f1 | sort -u)
missing=$(comm -23 <(echo "$wanted") <(echo "$present") | sed '/^$/d')
stale=$(comm -13 <(echo "$wanted") <(echo "$known") | sed '/^$/d')
status=0
if [ -n "$missing" ]; then
  echo "no English entry in $po for:"
  echo "$missing" | sed 's/^/  "/; s/$/"/'
  status=1
fi
if [ -n "$stale" ]; then
  echo "entries in $po that no code looks up:"
  echo "$stale" | sed 's/^/  "/; s/$/"/'
  status=1
fi
exit $status
