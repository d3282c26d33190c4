#!/usr/bin/env bash
# Fetches one pinned npm package tarball into a cache folder, checks its
# sha512 against the pin, and prints the tarball's path.  A cached tarball
# that still matches is not fetched again; one that does not is replaced.
# Usage: scripts/fetch-npm-package.sh NAME VERSION sha512-BASE64 CACHE_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 NAME VERSION sha512-BASE64 CACHE_DIR" >&2
  exit 2
fi
name=$1 version=$2 integrity=$3 cache=$4
tarball="$cache/$name-$version.tgz"

digest() {
  python3 -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$1"
}

if [[ -f $tarball && $(digest "$tarball") == "$integrity" ]]; then
  echo "$tarball"
  exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
if ! command -v npm >/dev/null; then
  echo "$0: npm is needed to fetch $name@$version" >&2
  exit 1
fi
# From an empty folder, so no project package.json is involved.
(cd "$work" && npm pack --silent "$name@$version" >/dev/null)
got=$(digest "$work/$name-$version.tgz")
if [[ $got != "$integrity" ]]; then
  echo "$0: $name@$version has $got, expected $integrity" >&2
  exit 1
fi
mv "$work/$name-$version.tgz" "$tarball"
echo "$tarball"
