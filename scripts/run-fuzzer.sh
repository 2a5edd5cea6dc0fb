#!/usr/bin/env bash
# Runs one fuzzer for a number of seconds on its seed corpus and dictionary.
# Usage: run-fuzzer.sh BINARY NAME SECONDS OUTPUT_DIR
# New inputs go to OUTPUT_DIR/NAME/corpus, a reproducing input of any finding
# to OUTPUT_DIR/NAME/; prints the runs and the coverage; fails on any finding.
set -euo pipefail
binary="$1" name="$2" seconds="$3" output="$4"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$output/$name"
mkdir -p "$work/corpus"
log="$work/fuzz.log"
status=0
"$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -dict="$root/fuzz/$name.dict" -artifact_prefix="$work/" \
  "$work/corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
runs="$(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1 || true)"
coverage="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)"
if [ "$status" -ne 0 ]; then
  echo "fuzz $name: FAILED (status $status); the log and the reproducing input are in $work"
  grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -20 || true
  exit 1
fi
echo "fuzz $name: ${runs:-no run count}, ${coverage:-no coverage figure}, no finding"
