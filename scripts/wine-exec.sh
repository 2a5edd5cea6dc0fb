#!/usr/bin/env bash
# Runs one Windows program under Wine: CTest's emulator for the test programs.
# "--32" first runs a 32-bit program with Wine's 32-bit loader.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
if [ "${1:-}" = "--32" ]; then
  shift
  exec "$WINE32" "$@"
fi
exec "$WINE" "$@"
