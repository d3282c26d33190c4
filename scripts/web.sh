#!/usr/bin/env bash
# Installs what is missing, builds the game as a web page (preset "web",
# build-web/page/) and serves it on this machine only, at
# http://127.0.0.1:8000/ (another port: web.sh --port N).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/install-deps.sh"
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

exec python3 "$root/scripts/serve-web.py" "$@" "$root/build-web/page"
