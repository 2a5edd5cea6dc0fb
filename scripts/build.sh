#!/usr/bin/env bash
# Configures and builds both modules (64-bit with the host and tests, 32-bit alone).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
for preset in win64 win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- -j"$(nproc)"
done
