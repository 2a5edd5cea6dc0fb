#!/usr/bin/env bash
# Checks that the release is reproducible: makes it from two clean clones of
# the committed HEAD, in two different folders, and compares the zips and
# the debug files byte for byte.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scratch="$(mktemp -d /tmp/dirvane-reproducible.XXXXXX)"
for clone in first second-clone; do
  git clone -q . "$scratch/$clone"
  # Each clone has its own Wine prefix (in its build tree) and server.
  (cd "$scratch/$clone" && bash scripts/release.sh >"$scratch/$clone.log" 2>&1) ||
    { echo "reproducible: make release failed in $scratch/$clone (see $clone.log)"; exit 1; }
done
if diff -r "$scratch/first/build/release" "$scratch/second-clone/build/release" >/dev/null &&
   [ -n "$(ls "$scratch/first/build/release/"*.zip)" ]; then
  echo "reproducible: both clones made the same release:"
  cat "$scratch/first/build/release/"*.sha256
  rm -rf "$scratch"
else
  echo "reproducible: the clones' releases differ:"
  diff -r "$scratch/first/build/release" "$scratch/second-clone/build/release" || true
  exit 1
fi
