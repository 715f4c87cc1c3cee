#!/usr/bin/env bash
# Installs what the tests need where it is missing, then runs the tests in stages, each building
# what it needs with warnings as errors; the first stage that fails ends the run. The fast stage
# builds only what its tests need, so that a fault shows early. At the end, each stage's time.
# Usage: ./test.sh [STAGE...]   (no stage: every stage, in the order below; --help lists them)
set -euo pipefail
cd "$(dirname "$0")"

# The stages of a whole run, in order, each "name:what it runs"; a stage is its line here and a
# function stage_<name>. Stages that share a preset share its build.
stages=(
  "fast:unit, dialogue and check tests, with only their executables built (ci preset)"
  "native:the other tests of the ci preset: the programs in a pseudo-terminal, piped, installed"
  "sanitize:every test under AddressSanitizer and UndefinedBehaviorSanitizer (sanitize preset)"
  "fuzz:each libFuzzer target for a while within the same sanitizers (fuzz preset, clang)"
  "web:the browser edition built to WebAssembly and driven in headless Chromium and Firefox ESR"
  "windows:the Windows edition cross-built, its zip and installer, its tests under Wine"
  "packages:the Debian packages made, checked, installed, tried and purged"
)
# Most tests wait on the programs they drive, so four to a core run at a time; a fuzzer
# keeps a core of its own.
cores=$(nproc)
test_jobs=$((cores * 4))

configure() { cmake --preset "$1" >/dev/null; }
# The ci build's programs and the targets named.
build_ci_programs() {
  local programs
  mapfile -t programs <build-ci/programs.txt
  cmake --build --preset ci --target "${programs[@]}" "$@"
}

stage_fast() {
  configure ci
  # The quickest first, so that a fault shows as early as it can: the checks (the programs
  # built for the one that starts them), the unit and dialogue tests, clang-tidy last.
  build_ci_programs
  ctest --preset ci -j "$test_jobs" -L '^check$' -LE '^tidy$'
  cmake --build --preset ci --target fast_tests
  ctest --preset ci -j "$test_jobs" -L '^(unit|dialogue)$'
  ctest --preset ci -L '^tidy$'
}

stage_native() {
  configure ci
  cmake --build --preset ci
  ctest --preset ci -j "$test_jobs" -LE '^(unit|dialogue|check)$'
}

# preset_stage <preset> [ctest option...]
preset_stage() {
  configure "$1"
  cmake --build --preset "$1"
  ctest --preset "$@"
}
# The checks read the sources, which the fast stage has checked.
stage_sanitize() { preset_stage sanitize -j "$test_jobs" -LE '^check$'; }
# The fuzz targets alone: the programs are not fuzzed.
stage_fuzz() {
  configure fuzz
  cmake --build --preset fuzz --target fuzzers
  ctest --preset fuzz -j "$cores"
}

stage_web() {
  # The native programs and benchmarks of the ci build give the figures the browser's must match.
  configure ci
  build_ci_programs benchmarks
  tests/web/web_stage.sh
}

# Without its cross compiler, Wine and NSIS (not root, no archive) the stage says so in one line
# and is skipped; under CI=true that is a failure, since the Windows tests did not run.
stage_windows() {
  if ! install_missing g++-mingw-w64-x86-64-posix wine64 nsis zip; then
    if [ "${CI:-}" = true ]; then
      echo "windows stage: its tools could not be installed: the Windows tests cannot run (CI=true)" >&2
      return 1
    fi
    echo "windows stage: its tools could not be installed: the Windows tests are skipped"
    return 0
  fi
  tests/windows/windows_stage.sh
}

stage_packages() { tests/package/package_stage.sh; }

usage() {
  echo "usage: ./test.sh [STAGE...]: the stages named, or without one every stage in this order:"
  local stage
  for stage in "${stages[@]}"; do printf '  %-9s %s\n' "${stage%%:*}" "${stage#*:}"; done
}

names=()
for stage in "${stages[@]}"; do names+=("${stage%%:*}"); done
chosen=("$@")
((${#chosen[@]} > 0)) || chosen=("${names[@]}")
for stage in "${chosen[@]}"; do
  case "$stage" in
    -h | --help) usage; exit 0 ;;
  esac
  if [[ " ${names[*]} " != *" $stage "* ]]; then
    echo "./test.sh: no stage \"$stage\"" >&2
    usage >&2
    exit 2
  fi
done

packages=(cmake ninja-build g++ pkg-config binutils libgtest-dev libbenchmark-dev libvterm-dev libxml2-dev clang
  libclang-rt-14-dev clang-format-14 clang-tidy-14 shellcheck)
. ./install_missing.sh
install_missing "${packages[@]}"

times=()
report() {
  local status=$? line
  ((${#times[@]} > 0)) || exit "$status"
  echo "== stage times"
  for line in "${times[@]}"; do echo "$line"; done
  printf '  %-9s %4d s\n' total "$SECONDS"
  exit "$status"
}
trap report EXIT
for stage in "${chosen[@]}"; do
  echo "== $stage"
  started=$SECONDS
  # A subshell of its own, where set -e holds (a function called before || runs without it).
  set +e
  (set -e; "stage_$stage")
  status=$?
  set -e
  result=passed
  ((status == 0)) || result=failed
  times+=("$(printf '  %-9s %4d s  %s' "$stage" $((SECONDS - started)) "$result")")
  ((status == 0)) || exit "$status"
done
