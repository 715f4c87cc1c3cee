#!/usr/bin/env bash
# Makes the Debian packages into build-packages/packages and names them, one a line: the
# programs, and the browser edition when the web build's site (build-web/site) is there.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./install_missing.sh
install_missing cmake ninja-build g++ dpkg-dev file
cmake --preset packages >/dev/null
cmake --build --preset packages >/dev/null
rm -f build-packages/packages/*.deb
log=$(cpack --preset packages 2>&1) || { echo "$log" >&2; exit 1; }
[ -f build-web/site/index.html ] || echo "no build-web/site (cmake --build --preset web makes it), so no web package" >&2
ls build-packages/packages/*.deb
