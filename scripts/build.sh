#!/usr/bin/env bash
# Configures and builds both architectures and the native build of the
# portable layers with its fuzzers.  The 64-bit build has everything (the
# module, dirvane.exe, layoutsim and the tests); the 32-bit one has them too
# where 32-bit programs can run, and elsewhere the module and dirvane.exe
# alone (scripts/build-steps.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/build-steps.sh
build win64
build win32 "${win32_parts[@]}"
build native
