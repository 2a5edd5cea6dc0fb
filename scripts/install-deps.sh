#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing else.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  make cmake ninja-build
  g++                          # builds the logo tool for the build machine
  g++-mingw-w64-x86-64-posix   # the 64-bit cross compiler (posix threads)
  g++-mingw-w64-i686-posix     # the 32-bit cross compiler
  wine64                       # runs the tests and tools
  wine32:i386                  # runs the 32-bit tests
  googletest                   # GoogleTest sources in /usr/src/googletest
  clang libclang-rt-14-dev     # the native build: sanitizers and libFuzzer
  libstb-dev                   # PNG writing and font rasterising for layoutsim
  fonts-dejavu-core            # the font layoutsim draws with
  libcli11-dev                 # dirvane.exe: command-line arguments (header-only CLI11)
  nlohmann-json3-dev           # dirvane.exe and its tests: JSON (header-only nlohmann-json)
  fuse3 libfuse3-dev           # the slow file server of the slow-storage tests and benchmark
  gcc linux-libc-dev           # builds it for the build machine (with the kernel's FUSE header)
  pandoc                       # the user guide as one HTML page in the release
  python3                      # packs the release zip; the release and guide tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: must run as root to install packages" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# 32-bit Wine comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
