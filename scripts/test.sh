#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless (Qt's
# offscreen platform, no display), then the web page in a headless Chromium,
# then every test again under AddressSanitizer and UndefinedBehaviorSanitizer
# in a third build tree. The trees are the presets "plain", "web" and
# "sanitize" of CMakePresets.json.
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

echo "== The web page in a headless browser"
run_preset web

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_preset sanitize
