#!/usr/bin/env bash
# Runs every fuzzer for FUZZ_SECONDS (default 300) seconds each; prints each
# one's runs and coverage and fails on any crash, leak or sanitizer report,
# whose reproducing input stays in build/fuzz/NAME/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${FUZZ_SECONDS:-300}"
cmake --preset native >/dev/null
cmake --build --preset native -- -j"$(nproc)"
failed=0
for name in settings_document settings_merge template path_text scene_references object_references; do
  bash scripts/run-fuzzer.sh "build/native/fuzz/fuzz_$name" "$name" "$seconds" build/fuzz || failed=1
done
exit "$failed"
