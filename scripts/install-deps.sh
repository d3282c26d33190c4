#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need,
# and only those that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-tidy
  qt6-base-dev
  fonts-liberation2 fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-pytest hunspell-ru mueller7-dict fortunes-ru
  dict-freedict-deu-rus dict-freedict-ell-rus dict-freedict-fra-rus
  dict-freedict-ita-rus dict-freedict-nld-rus dict-freedict-pol-rus
  dict-freedict-swe-rus
  desktop-file-utils dpkg-dev
  libpulse-dev pulseaudio appstream lintian
  # The web page: Emscripten, the font cut and compressed, and a headless
  # browser for its tests.
  emscripten python3-fonttools python3-brotli
  chromium chromium-driver python3-selenium
  xvfb python3-xlib
)

missing=()
# The dictionary's reproducibility test fetches a pinned npm package; a
# machine with its own Node.js keeps its npm, others get Debian's.
if ! command -v npm >/dev/null; then
  missing+=(npm)
fi
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
