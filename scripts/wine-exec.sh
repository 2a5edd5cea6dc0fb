#!/usr/bin/env bash
# Runs one Windows program under Wine: CTest's emulator for the test programs.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
exec "$WINE" "$@"
