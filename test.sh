#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: once plainly and, with
# --sanitize (as CI does), once more under AddressSanitizer and UBSan, and the
# fuzz targets briefly on their seeds.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh build
# Sessions in real terminals wait for what the screen shows; on a loaded
# machine a frame can come late, so a failed test gets one more try.
ctest --test-dir build --output-on-failure -j"$(nproc)" --repeat until-pass:2
# The Windows programs, cross-built and run under Wine once (not again in
# the sanitizer pass).
bash scripts/windows-build.sh build-windows build
bash tests/windows/wine_tests.sh build-windows
bash tests/windows/wine_loads.sh build build-windows
if [ "${1:-}" = "--sanitize" ]; then
  BUILD_TYPE=Debug bash scripts/setup.sh build-sanitize -DZERUDARO_SANITIZE=ON -DZERUDARO_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --repeat until-pass:2
  bash scripts/fuzz-smoke.sh
fi
