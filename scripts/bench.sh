#!/usr/bin/env bash
# make bench: builds the 64-bit module, layoutsim and the benchmark with
# optimisation (preset "bench") and runs the benchmark under Wine.  The table
# goes to the console, the same figures to build/bench/results.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench -- -j"$(nproc)"
source scripts/wine-env.sh
wine_start_server
mkdir -p build/bench
"$WINE" build/bench-build/dirvane_bench.exe "Z:$PWD/build/bench/results.json"
echo "bench: figures in build/bench/results.json"
