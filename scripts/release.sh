#!/usr/bin/env bash
# make release: builds what ships and what tests it, packs
# build/release/Dirvane-VERSION-windows.zip with its SHA-256 file and debug
# files, and runs the release test on it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/build-steps.sh
build win64 -- dirvane_module dirvane_cli layoutsim
build win32 "${win32_parts[@]}" -- "${win32_shipped[@]}"
bash scripts/pack-release.sh
wine_start_server
ctest --preset win64 -R '^release$' --output-on-failure
if wine32_runs; then
  ctest --preset win32 -R '^release$' --output-on-failure
else
  echo "release: this machine cannot run 32-bit programs; the x86 module was packed but not loaded"
fi
