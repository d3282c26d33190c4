#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the folder of
# the shipped dictionary, data/VORTAD.TXT.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORTA_BUILD_QT=ON \
  -DVORTA_BUILD_TESTS=OFF -DVORTA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-release" --target vorta

cd "$root/data"
exec "$root/build-release/vorta"
