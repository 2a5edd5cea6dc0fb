#!/usr/bin/env bash
# Configures and builds both architectures (the module, layoutsim and the
# tests) and the native build of the portable layers with its fuzzers.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
for preset in win64 win32 native; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- -j"$(nproc)"
done
