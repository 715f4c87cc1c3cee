#!/usr/bin/env bash
# Builds the programs and starts the one named: ./run.sh Partbench
# The programs are those add_program recorded; each starts in a folder of the user's own,
# where a copy of the sample text Proba lies for the file programs.
# ./run.sh web builds the browser edition and serves it on a free loopback port; ./run.sh
# packages builds both editions and makes their Debian packages in build-packages/packages;
# ./run.sh windows cross-builds the Windows edition and makes its zip and installer in build-windows/.
set -euo pipefail
cd "$(dirname "$0")"
. ./install_missing.sh
build_site() {
  install_missing cmake ninja-build emscripten node-acorn binaryen nodejs python3
  command -v npm >/dev/null || install_missing npm
  npm ci --prefer-offline --ignore-scripts --no-audit --no-fund >/dev/null
  cmake --preset web >/dev/null
  cmake --build --preset web >/dev/null
}
if [ "${1:-}" = packages ]; then
  build_site
  exec packaging/make_packages.sh
fi
if [ "${1:-}" = windows ]; then
  install_missing cmake ninja-build g++-mingw-w64-x86-64-posix nsis zip
  cmake --preset windows >/dev/null
  cmake --build --preset windows >/dev/null
  exec packaging/windows/make_windows.sh
fi
if [ "${1:-}" = web ]; then
  build_site
  echo "The nine programs in a browser: open the URL below (Ctrl-C stops the server)."
  exec python3 -m http.server 0 --bind 127.0.0.1 --directory build-web/site
fi
install_missing cmake ninja-build g++
cmake --preset programs >/dev/null
programs=$(paste -sd ' ' build-programs/programs.txt)
program=${1:-}
if [ -z "$program" ] || ! grep -qxF -- "$program" build-programs/programs.txt; then
  echo "usage: ./run.sh <program> [parameters]   (one of: $programs)" >&2
  exit 2
fi
shift
. ./work_folder.sh
prepare_work_folder samples/Proba || exit
cmake --build --preset programs >/dev/null
bin="$PWD/build-programs/bin/$program"
cd "$work_folder"
status=0
"$bin" "$@" || status=$?
echo "($program ran in $work_folder)" >&2
exit "$status"
