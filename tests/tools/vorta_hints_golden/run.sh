#!/usr/bin/env bash
# Runs vorta-hints on every golden case and compares its JSON with the
# recorded file; with --record, writes the files anew instead.
#
#   run.sh TOOL DICTIONARY [--record]
#
# Re-record after an intended change to the search, the tool or the shipped
# dictionary, then read the diff before committing it:
#   bash tests/tools/vorta_hints_golden/run.sh build/tools/vorta-hints data/VORTAD.TXT --record
set -euo pipefail
tool=$(realpath "$1")
dictionary=$(realpath "$2")
record=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
while read -r name args; do
  [[ -z $name || $name == \#* ]] && continue
  # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
  "$tool" --dict "$dictionary" $args >"$scratch/$name.json"
  if [[ $record == --record ]]; then
    cp "$scratch/$name.json" "$here/$name.json"
  elif ! cmp -s "$scratch/$name.json" "$here/$name.json"; then
    echo "golden output differs: $name (vorta-hints $args)"
    diff <(tr ',' '\n' <"$here/$name.json") <(tr ',' '\n' <"$scratch/$name.json") | head -20 || true
    failed=1
  fi
done <"$here/cases.txt"
exit $failed
