#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 into the folder given
# (default build-windows), with the descriptions compiled by the Linux
# build's inpc (default build), and packs the zip (cmake --build ... --target package).
#
#   windows-build.sh [WINDOWS_BUILD_DIR [LINUX_BUILD_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
windowsDir="${1:-build-windows}" linuxDir="${2:-build}"
cmake -S . -B "$windowsDir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERUDARO_TESTS=ON -DZERUDARO_BENCH=OFF \
      -DZERUDARO_HOST_INPC="$PWD/$linuxDir/tools/inpc/inpc" >/dev/null
cmake --build "$windowsDir" -j"$(nproc)"
cmake --build "$windowsDir" --target package >/dev/null
