#!/usr/bin/env bash
# make release: builds what ships and what tests it, packs
# build/release/Dirvane-VERSION-windows.zip with its SHA-256 file and debug
# files, and runs the release test on it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/wine-env.sh
shipped=(dirvane_module dirvane_cli layoutsim)
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target "${shipped[@]}" -- -j"$(nproc)"
if wine32_runs; then
  cmake --preset win32 -DDIRVANE_BUILD_HOST=ON -DDIRVANE_BUILD_TESTS=ON >/dev/null
  cmake --build --preset win32 --target "${shipped[@]}" -- -j"$(nproc)"
else
  cmake --preset win32 -DDIRVANE_BUILD_HOST=OFF -DDIRVANE_BUILD_TESTS=OFF >/dev/null
  cmake --build --preset win32 --target dirvane_module dirvane_cli -- -j"$(nproc)"
fi
bash scripts/pack-release.sh
wine_start_server
ctest --preset win64 -R '^release$' --output-on-failure
if wine32_runs; then
  ctest --preset win32 -R '^release$' --output-on-failure
else
  echo "release: this machine cannot run 32-bit programs; the x86 module was packed but not loaded"
fi
