#!/usr/bin/env bash
# Installs what is missing, builds the game (preset "release") and starts it
# in the folder of the shipped dictionary, data/VORTAD.TXT.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/install-deps.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release

cd "$root/data"
exec "$root/build-release/vorta"
