#!/usr/bin/env bash
# Builds everything, packs the release and runs every test under one
# persistent wineserver: the 64-bit tests always, the 32-bit ones wherever
# 32-bit programs can run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# Every test works in a scratch folder of its own: the run must leave the
# work tree as it found it (a developer's own changes included).
work_tree_before="$(bash scripts/work-tree-state.sh)"
bash scripts/build.sh
bash scripts/pack-release.sh
# The portable layers natively, under the sanitizers, with each fuzzer briefly.
ctest --preset native -j"$(nproc)"
source scripts/wine-env.sh
wine_start_server
ctest --preset win64 -j"$(nproc)"
if [ ! -e /dev/fuse ]; then
  echo "test: this machine has no FUSE device (/dev/fuse); the slow file server's tests were skipped"
fi
if wine32_runs; then
  ctest --preset win32 -j"$(nproc)"
else
  echo "test: this machine cannot run 32-bit programs (its kernel has no 32-bit emulation);"
  echo "test: the 32-bit module and dirvane.exe were built and packed; its layoutsim and tests were neither built nor run"
fi
work_tree_after="$(bash scripts/work-tree-state.sh)"
if [ "$work_tree_before" != "$work_tree_after" ]; then
  echo "test: the run changed the work tree (before <, after >):"
  diff <(printf '%s\n' "$work_tree_before") <(printf '%s\n' "$work_tree_after") || true
  exit 1
fi
