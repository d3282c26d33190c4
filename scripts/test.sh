#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless (Qt's
# offscreen platform, no display), then again under AddressSanitizer and
# UndefinedBehaviorSanitizer in a second build tree.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

run_tree() {
  local tree=$1
  shift
  cmake -S "$root" -B "$root/$tree" -G Ninja "$@" >/dev/null
  cmake --build "$root/$tree" -j "$jobs"
  ctest --test-dir "$root/$tree" --output-on-failure -j "$jobs"
}

echo "== Tests"
run_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTA_BUILD_QT=ON -DVORTA_BUILD_TESTS=ON -DVORTA_BUILD_BENCH=ON -DVORTA_SANITIZE=OFF

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_tree build-asan -DCMAKE_BUILD_TYPE=Debug -DVORTA_SANITIZE=ON -DVORTA_BUILD_QT=ON -DVORTA_BUILD_TESTS=ON -DVORTA_BUILD_BENCH=OFF
