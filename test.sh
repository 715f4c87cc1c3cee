#!/usr/bin/env bash
# Installs what the tests need where it is missing, builds with warnings as errors, and runs
# every test: once optimised, once under AddressSanitizer and UndefinedBehaviorSanitizer; then
# fuzzes each libFuzzer target for a while within the same sanitizers (clang); then the browser
# edition, built to WebAssembly and driven in headless Chromium; last the Debian packages, made,
# checked, installed, tried and purged.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config binutils libgtest-dev libbenchmark-dev libvterm-dev libxml2-dev clang
  libclang-rt-14-dev clang-format-14 shellcheck)
. ./install_missing.sh
install_missing "${packages[@]}"

for preset in ci sanitize fuzz; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset"
done
echo "== web"
tests/web/web_stage.sh
echo "== packages"
tests/package/package_stage.sh
