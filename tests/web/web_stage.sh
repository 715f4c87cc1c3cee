#!/usr/bin/env bash
# The browser edition's stage of test.sh: makes sure it runs every browser test file, checks
# the page's and the tests' scripts with Biome, builds the web preset, checks the module's code,
# and drives the site and the single file in headless Chromium and in headless Firefox ESR. Without the npm packages (no cache and no
# registry) it says so in one line and checks the module alone; under CI=true that is a
# failure, since the browser tests did not run. The native programs of the ci preset give the
# bytes the browser's files must equal. Nothing here times anything: the figures that move with
# the machine's load are the benchmark's (tests/web/benchmark.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."
tests/web/check_stage_runs.sh tests/web/web_stage.sh tests/web
. ./install_missing.sh
install_missing emscripten node-acorn binaryen chromium firefox-esr nodejs
command -v npm >/dev/null || install_missing npm

browser=yes
npm ci --prefer-offline --ignore-scripts --no-audit --no-fund >/dev/null 2>&1 || {
  if [ "${CI:-}" = true ]; then
    echo "web stage: npm ci could not install the locked packages: the browser tests cannot run (CI=true)" >&2
    exit 1
  fi
  echo "web stage: npm ci could not install the locked packages (no cache, no registry): the browser tests are skipped"
  browser=no
}
if [ "$browser" = yes ]; then
  npx --no-install biome ci --colors=off
fi
cmake --preset web >/dev/null
cmake --build --preset web --target edition edition_bench
tests/web/check_wasm.sh build-web/bin/edition.wasm build-web/recursions.txt build-web/uninstrumented.txt
tests/web/check_bench_module.sh build-web/bin/edition.wasm build-web/bin/edition_bench.wasm build-web/uninstrumented.txt
[ "$browser" = yes ] || exit 0

cmake --build --preset web
native=build-ci/bin
if [ ! -x "$native/Runpack" ]; then
  cmake --preset programs >/dev/null
  cmake --build --preset programs --target Partbench Choosebench Fibbench Scanbench Rectrace Leafmake Leafview Runpack Runview
  native=build-programs/bin
fi
# Each browser's tests in two lanes, a lane's files one after another. A file spends much of
# its time waiting on the programs and the pages, so the four lanes run side by side: one lane
# a browser left a core idle for part of the time.
browser_tests() {
  export WEB_BROWSER=$1
  local shot=()
  [ "$1" = chromium ] && shot=("$PWD/build-web/web-edition.png")
  if [ "$2" = 1 ]; then
    node tests/web/site_test.mjs "$PWD/build-web/site" "$PWD/$native" "${shot[@]}" || return 1
    node tests/web/screens_test.mjs "$PWD/build-web/site" "$PWD/build-web" || return 1
    node tests/web/offline_test.mjs "$PWD/build-web/site" "$PWD/build-web/edition.html" "$PWD/$native" || return 1
    node tests/web/recursion_test.mjs "$PWD/build-web/site" || return 1
    node tests/web/tree_test.mjs "$PWD/build-web/site" "$PWD/$native"
  else
    node tests/web/folder_test.mjs "$PWD/build-web/site" "$PWD/$native" || return 1
    node tests/web/page_test.mjs "$PWD/build-web/site" "$PWD/$native" || return 1
    node tests/web/no_storage_test.mjs "$PWD/build-web/site" "$PWD/build-web/edition.html" "$PWD/$native" || return 1
    node tests/web/chart_test.mjs "$PWD/build-web/site" "$PWD/$native" || return 1
    node tests/web/compare_test.mjs "$PWD/build-web/site" "$PWD/$native"
  fi
}
lanes=()
for browser in chromium firefox; do
  for lane in 1 2; do
    browser_tests "$browser" "$lane" >"build-web/$browser-tests-$lane.log" 2>&1 &
    lanes+=("$!")
  done
done
status=0
for lane in "${lanes[@]}"; do wait "$lane" || status=1; done
for browser in chromium firefox; do
  echo "web stage: $browser"
  cat "build-web/$browser-tests-1.log" "build-web/$browser-tests-2.log"
done
[ "$status" = 0 ] || { echo "web stage: the browser tests failed"; exit 1; }
