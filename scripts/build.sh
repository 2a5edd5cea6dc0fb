#!/usr/bin/env bash
# Configures and builds both architectures and the native build of the
# portable layers with its fuzzers.  The 64-bit build has everything (the
# module, dirvane.exe, layoutsim and the tests); the 32-bit one has them too
# where 32-bit programs can run, and elsewhere the module and dirvane.exe
# alone, since its stand-in host and tests could be built there but never run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/wine-env.sh
if wine32_runs; then
  win32_parts=(-DDIRVANE_BUILD_HOST=ON -DDIRVANE_BUILD_TESTS=ON)
else
  win32_parts=(-DDIRVANE_BUILD_HOST=OFF -DDIRVANE_BUILD_TESTS=OFF)
fi
build() {
  local preset="$1"; shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -- -j"$(nproc)"
}
build win64
build win32 "${win32_parts[@]}"
build native
