# Sourced by the scripts that build: what the 32-bit build holds on this
# machine, and the configuring and building of one preset.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# The 32-bit build has its layoutsim and tests only where 32-bit programs
# run; elsewhere they could be built but never run.
if wine32_runs; then
  win32_parts=(-DDIRVANE_BUILD_HOST=ON -DDIRVANE_BUILD_TESTS=ON)
  win32_shipped=(dirvane_module dirvane_cli layoutsim)
else
  win32_parts=(-DDIRVANE_BUILD_HOST=OFF -DDIRVANE_BUILD_TESTS=OFF)
  win32_shipped=(dirvane_module dirvane_cli)
fi

# build PRESET [CMAKE_OPTION...] [-- TARGET...]: configures the preset with
# the options and builds the targets (without any, everything).
build() {
  local preset="$1"; shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  cmake --preset "$preset" "${options[@]}" >/dev/null
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build --preset "$preset" --target "${targets[@]}" -- -j"$(nproc)"
  else
    cmake --build --preset "$preset" -- -j"$(nproc)"
  fi
}
