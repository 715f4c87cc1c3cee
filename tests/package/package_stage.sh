#!/usr/bin/env bash
# The packaging stage of test.sh: makes the Debian packages (the web package from the web
# stage's site, when it is there), checks them as Debian does (lintian, desktop-file-validate,
# mandoc), installs them, tries the installed programs and purges them, after which no file
# of theirs may be left. It installs into the system, so it needs root (CI runs it as root);
# without root or the checking tools it says so in one line, and fails under CI=true.
set -euo pipefail
cd "$(dirname "$0")/../.."
. ./install_missing.sh
skip() {
  echo "package stage skipped: $1"
  [ "${CI:-}" != true ] || exit 1
  exit 0
}
[ "$(id -u)" -eq 0 ] || skip "installing the packages needs root"
install_missing cmake ninja-build g++ dpkg-dev file lintian desktop-file-utils mandoc man-db ||
  skip "the packaging and checking tools cannot be installed"

made=$(packaging/make_packages.sh)
mapfile -t debs <<<"$made"
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb -f "$deb" Package)"); done
lintian --fail-on error,warning "${debs[@]}" 2> >(grep -v 'running with root privileges' >&2)

purge() { dpkg --purge "${packages[@]}" >/dev/null; }
trap 'purge 2>/dev/null || true' EXIT
# Slim images tell dpkg to leave out manual pages and documents; these packages' are checked.
dpkg --path-include='/usr/share/man/man1/*' --path-include='/usr/share/doc/teaching-console-programs*' \
  -i "${debs[@]}" >/dev/null || apt-get install -f -y --no-install-recommends </dev/null
installed=$(dpkg -L "${packages[@]}" | sort -u)
failed=0
fail() {
  echo "package stage: $1"
  failed=1
}

version=$(dpkg-query -W -f '${Version}' teaching-console-programs)
programs=$(sed -n 's|^/usr/bin/||p' <<<"$installed")
[ "$(wc -w <<<"$programs")" = "$(wc -l <build-packages/programs.txt)" ] || fail "/usr/bin holds [$programs]"
for program in $programs; do
  [ "$("/usr/bin/$program" --version)" = "$program $version" ] || fail "$program --version: $("/usr/bin/$program" --version)"
  [ "$(man -w 1 "$program")" = "/usr/share/man/man1/$program.1.gz" ] || fail "man -w finds no page of $program"
  lint=$(mandoc -T lint "/usr/share/man/man1/$program.1.gz" 2>&1 || true)
  [ -z "$lint" ] || fail "mandoc: $lint"
  entry=/usr/share/applications/$program.desktop
  desktop-file-validate "$entry" || fail "$entry does not validate"
done

if [[ " ${packages[*]} " == *" teaching-console-programs-web "* ]]; then
  for file in index.html edition.wasm xterm.js Proba; do
    [ -f "/usr/share/teaching-console-programs-web/$file" ] || fail "the site has no $file"
  done
fi

# Runpack from its menu entry, for a user whose work folder is new: the sample is there,
# and Runpack codes it and starts Runview, which lists it decoded.
home=$(mktemp -d)
read -ra command <<<"$(sed -n 's/^Exec=//p' /usr/share/applications/Runpack.desktop)"
status=0
screen=$(printf '\nx\nx\nx\nN\n\n\n\n\n\n\n' | env -u XDG_DATA_HOME HOME="$home" "${command[@]}" 2>&1) || status=$?
work=$home/.local/share/teaching-console-programs
for text in '"Proba" fájl konverziója a tömör "Proba.fhk" fájlba' 'Futamhossz-kódolt fájl-listázás' \
  'Vége a próbaszövegnek. Köszönjük a figyelmet!'; do
  grep -qF -- "$text" <<<"$screen" || fail "Runpack from the menu did not show: $text"
done
if [ "$status" != 0 ] || [ ! -s "$work/Proba.fhk" ]; then
  fail "Runpack from the menu: status $status, $(ls "$work")"
fi
rm -rf "$home"

purge
trap - EXIT
while read -r path; do
  if [ -e "$path" ] && { [ ! -d "$path" ] || [[ "$path" == */teaching-console-programs* ]]; }; then
    fail "left after the purge: $path"
  fi
done <<<"$installed"
[ "$failed" = 0 ] && echo "package stage: ${packages[*]} made, checked, installed, tried and purged"
exit "$failed"
