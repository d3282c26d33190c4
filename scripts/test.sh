#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless (Qt's
# offscreen platform, no display), then again under AddressSanitizer and
# UndefinedBehaviorSanitizer in a second build tree. The trees are the
# presets "plain" and "sanitize" of CMakePresets.json.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root"

run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

echo "== Tests"
run_preset plain

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_preset sanitize
