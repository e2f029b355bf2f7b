#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then
# configures and builds into the folder given (default: build).
#
#   setup.sh [--for-running] [BUILD_DIR [CMAKE_ARGS...]]
#
# --for-running installs only what building and running the programs needs
# and builds only those; without it the test and fuzz tools come as well and
# everything is built. The configure step runs every time, so new source files
# are picked up without the build re-checking its globs on every start.
set -euo pipefail
cd "$(dirname "$0")/.."

runPackages=(g++ cmake ninja-build pkg-config libtomlplusplus-dev libsdl2-dev)
testPackages=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev clang libclang-rt-14-dev
              xvfb kitty xdotool cups-daemon cups-client ghostscript libx11-dev console-setup-linux
              g++-mingw-w64-x86-64-posix wine wine64 unzip python3)

forRunning=0
if [ "${1:-}" = "--for-running" ]; then forRunning=1; shift; fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missingOf() { local p; for p in "$@"; do installed "$p" || echo "$p"; done; }

wanted=("${runPackages[@]}")
[ "$forRunning" -eq 1 ] || wanted+=("${testPackages[@]}")
mapfile -t missing < <(missingOf "${wanted[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

buildDir="${1:-build}"; shift || true
targets=()
tests=ON
if [ "$forRunning" -eq 1 ]; then
  targets=(--target zerudaro vaduvoz inpc democalc examples)
  # A tree that test.sh set up keeps its tests; without their packages
  # they are left out.
  [ -z "$(missingOf "${testPackages[@]}")" ] || tests=OFF
fi
cmake -S . -B "$buildDir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
      -DZERUDARO_TESTS="$tests" "$@" >/dev/null
cmake --build "$buildDir" -j"$(nproc)" "${targets[@]}"
