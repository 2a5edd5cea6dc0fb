#!/usr/bin/env bash
# Builds everything and runs every test under one persistent wineserver.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build.sh
source scripts/wine-env.sh
wine_start_server
ctest --preset win64 -j"$(nproc)"
