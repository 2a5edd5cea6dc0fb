# Sourced by the scripts that run Windows programs: Wine with the build's
# private prefix, quiet, and never asking to install Mono or Gecko.
dirvane_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${DIRVANE_WINEPREFIX:-$dirvane_root/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
WINE="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINE32="${DIRVANE_WINE32:-/usr/lib/wine/wine}"
WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver)"

# One persistent wineserver for the whole run, stopped on exit (failure too).
# Wine's own services start here, detached from our output: started later by
# a test, they would hold its output pipe open after it ends.  The prefix is
# created the first time.
wine_start_server() {
  mkdir -p "$WINEPREFIX"
  # A server already running for this prefix (another run's) serves us too.
  "$WINESERVER" -p </dev/null >/dev/null 2>&1 || true
  trap 'wine_stop_server' EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating the prefix $WINEPREFIX"
    "$WINE" wineboot -i </dev/null >/dev/null 2>&1
  else
    "$WINE" wineboot </dev/null >/dev/null 2>&1
  fi
}

wine_stop_server() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

# True when this machine can run 32-bit Windows programs: Wine's 32-bit loader
# needs a kernel that runs 32-bit Linux programs, which some machines turn off.
wine32_runs() {
  "$WINE32" --version >/dev/null 2>&1
}
