#!/usr/bin/env bash
# The Windows edition from its build: the portable zip and the installer in build-windows/.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="build-windows"
dist=$build/dist/Konzolprogramok
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rm -rf "$build/dist"
mkdir -p "$dist"
while read -r program; do cp "$build/bin/$program.exe" "$dist/"; done <"$build/programs.txt"
cp samples/Proba "$dist/Proba"
# Notepad of older Windows shows only CR LF line ends.
sed 's/$/\r/' packaging/windows/README.txt >"$dist/README.txt"
sed 's/$/\r/' packaging/copyright >"$dist/COPYRIGHT.txt"
rm -f "$build/Konzolprogramok-$version-windows.zip"
(cd "$build/dist" && zip -qr "../Konzolprogramok-$version-windows.zip" Konzolprogramok)
makensis -V2 -DVERSION="$version" -DDIST="$PWD/$dist" -DOUTFILE="$PWD/$build/Konzolprogramok-$version-setup.exe" \
  packaging/windows/installer.nsi
echo "$build/Konzolprogramok-$version-windows.zip"
echo "$build/Konzolprogramok-$version-setup.exe"
