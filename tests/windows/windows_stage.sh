#!/usr/bin/env bash
# The Windows stage: builds the Windows edition, its zip and its installer (./run.sh windows),
# runs its unit tests under wine64, plays the main paths and the Windows cases through
# `wine64 Program.exe` in the pseudo-terminal, then installs the installer silently into the
# stage's own Wine prefix, runs a program from there, uninstalls it and finds nothing left.
# Last, the benchmark figures under Wine: a report, which load may move, so never a failure.
# The pseudo-terminal harness is the terminal edition's (the ci preset's build).
set -euo pipefail
cd "$(dirname "$0")/../.."
. ./install_missing.sh
install_missing cmake ninja-build g++ pkg-config libgtest-dev libvterm-dev libxml2-dev \
  g++-mingw-w64-x86-64-posix wine64 nsis zip
started=$SECONDS
./run.sh windows >/dev/null

# A prefix and a home of the stage's own: Wine links the user's Documents to $HOME, where
# the installer makes the work folder.
stage=$PWD/build-windows/stage
rm -rf "$stage"
mkdir -p "$stage/home"
export HOME=$stage/home WINEPREFIX=$stage/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
"$wine" wineboot -i >/dev/null 2>&1
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

echo "windows: unit tests under Wine"
"$wine" build-windows/bin/windows_unit_tests.exe --gtest_brief=1

cmake --preset ci >/dev/null
cmake --build --preset ci -j6 --target main_paths_e2e_test windows_edition_e2e >/dev/null
export E2E_PROGRAM_DIR=$PWD/build-windows/bin E2E_COMMAND_PREFIX=$wine E2E_PROGRAM_SUFFIX=.exe
# A test executable's tests in four shards at once: through Wine a test mostly waits on the
# emulated program. Each shard's report follows the others' ends.
sharded() {
  local shard shards=() status=0
  for shard in 0 1 2 3; do
    GTEST_TOTAL_SHARDS=4 GTEST_SHARD_INDEX=$shard "$@" >"$stage/shard-$shard.log" 2>&1 &
    shards+=("$!")
  done
  for shard in 0 1 2 3; do
    wait "${shards[$shard]}" || status=1
    cat "$stage/shard-$shard.log"
  done
  return "$status"
}
echo "windows: main paths and the Windows cases through wine64"
sharded build-ci/bin/main_paths_e2e_test --gtest_brief=1
sharded build-ci/bin/windows_edition_e2e --gtest_brief=1

echo "windows: the installer, silently"
setup=$(ls build-windows/Konzolprogramok-*-setup.exe)
"$wine" "$setup" /S
programs=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Konzolprogramok' -print -quit)
[ -f "$programs/Fibbench.exe" ] || { echo "not installed into the user's programs folder" >&2; exit 1; }
version=$("$wine" "$programs/Fibbench.exe" --version | tr -d '\r')
[ "$version" = "Fibbench $(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  { echo "the installed Fibbench says: $version" >&2; exit 1; }
ls "$HOME"/*/Proba >/dev/null || { echo "no work folder with Proba" >&2; exit 1; }
"$wine" "$programs/Uninstall.exe" /S
# The uninstaller copies itself aside and returns at once: its copy is waited for.
/usr/lib/wine/wineserver -w
left=$(find "$WINEPREFIX/drive_c" -ipath '*Konzolprogramok*' -o -ipath '*console programs*' \
  -o -ipath '*konzolprogramok*' | grep -v "^$HOME" || true)
[ -z "$left" ] || { echo "left after uninstalling:"; echo "$left"; exit 1; } >&2
echo "windows: passed in $((SECONDS - started)) s"

echo "windows: benchmark figures under Wine (a report, not a test)"
measured=$SECONDS
"$wine" build-windows/bin/benchmark_figures.exe --repetitions=3 | tr -d '\r' ||
  echo "windows: a figure fell outside its bounds (load moves them; not a failure)"
echo "windows: figures in $((SECONDS - measured)) s"
