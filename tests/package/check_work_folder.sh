#!/usr/bin/env bash
# The work folder that ./run.sh and the menu entries start the programs in, as work_folder.sh
# decides it, and its sample text copied only where none is.
# Usage: check_work_folder.sh <work_folder.sh> <sample>
set -euo pipefail
script=$(realpath "$1")
sample=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home" "$scratch/data"
passwd_home=$(getent passwd "$(id -u)" | cut -d: -f6)
status=0

# The folder decided under each environment: HOME, XDG_DATA_HOME ("-" for unset) and the
# folder expected, @ standing for the scratch folder and % for the passwd entry's home.
while IFS='|' read -r home data expected; do
  environment=()
  [ "$home" = - ] || environment+=("HOME=${home//@/$scratch}")
  [ "$data" = - ] || environment+=("XDG_DATA_HOME=${data//@/$scratch}")
  # shellcheck disable=SC2016 # the script is the inner shell's to expand
  got=$(cd "$scratch" && env -u HOME -u XDG_DATA_HOME "${environment[@]}" sh -c '. "$1"; work_folder_path' sh "$script")
  expected=${expected//@/$scratch}
  expected=${expected//%/$passwd_home}
  if [ "$got" != "$expected" ]; then
    echo "HOME=$home XDG_DATA_HOME=$data: $got, not $expected"
    status=1
  fi
done <<'CASES'
@/home|@/data|@/data/teaching-console-programs
@/home|-|@/home/.local/share/teaching-console-programs
@/home||@/home/.local/share/teaching-console-programs
@/home|data|@/home/.local/share/teaching-console-programs
@/home|./data|@/home/.local/share/teaching-console-programs
-|-|%/.local/share/teaching-console-programs
||%/.local/share/teaching-console-programs
@/missing|-|%/.local/share/teaching-console-programs
.|-|%/.local/share/teaching-console-programs
home|-|%/.local/share/teaching-console-programs
-|@/data|@/data/teaching-console-programs
CASES

# Without any home, the passwd entry stood in for by a stub naming none, a missing folder or a
# relative one: one line on standard error, status 2, and no folder made.
mkdir "$scratch/stub"
cat >"$scratch/stub/getent" <<'STUB'
#!/bin/sh
[ -n "$STUB_HOME" ] || exit 2
echo "user:x:$2:$2::$STUB_HOME:/bin/sh"
STUB
chmod +x "$scratch/stub/getent"
for stub_home in "" "$scratch/missing" "home"; do
  got_status=0
  # shellcheck disable=SC2016 # the script is the inner shell's to expand
  (cd "$scratch" && env -u XDG_DATA_HOME HOME="$scratch/missing" PATH="$scratch/stub:$PATH" STUB_HOME="$stub_home" \
    sh -c '. "$1" && prepare_work_folder "$2"' sh "$script" "$sample") 2>"$scratch/err" || got_status=$?
  if [ "$got_status" != 2 ] || [ "$(wc -l <"$scratch/err")" != 1 ] || [ -e "$scratch/missing" ]; then
    echo "passwd home '$stub_home': status $got_status, not 2, with: $(cat "$scratch/err")"
    status=1
  fi
done

# The sample is copied once: a changed copy, or a link of its name, stays as it is.
# shellcheck disable=SC2016 # the script is the inner shell's to expand
prepare() { (cd "$scratch" && HOME="$scratch/home" XDG_DATA_HOME='' sh -c '. "$1" && prepare_work_folder "$2" && echo "$work_folder"' sh "$script" "$sample"); }
folder=$(prepare)
cmp -s "$sample" "$folder/Proba" || { echo "the sample is not copied into $folder"; status=1; }
echo changed >"$folder/Proba"
prepare >/dev/null
[ "$(cat "$folder/Proba")" = changed ] || { echo "a copy of the sample there is overwritten"; status=1; }
rm "$folder/Proba"
ln -s "$scratch/elsewhere" "$folder/Proba"
prepare >/dev/null 2>&1 || { echo "a dangling link of the sample's name stops the start"; status=1; }
[ ! -e "$scratch/elsewhere" ] || { echo "a dangling link of the sample's name is followed"; status=1; }
exit $status
