#!/usr/bin/env bash
# The Windows build's unit tests under Wine, one executable per library, in a
# private prefix made fresh in the build tree, without a terminal and each
# under a time limit; Wine's server is stopped at the end.
#
#   wine_tests.sh WINDOWS_BUILD
set -euo pipefail
windows="$(cd "$1" && pwd)"
prefix="$windows/wine-tests"
rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
timeout 120 wineboot -i >/dev/null 2>&1 || true
status=0
cd "$windows"
for test in platform_tests description_tests data_tests check_tests inpc_tests vaduvoz_tests; do
  if ! timeout 120 wine "tests/windows/$test.exe" --gtest_brief=1 </dev/null >"$windows/$test.log" 2>&1; then
    echo "$test failed under Wine:" >&2
    cat "$windows/$test.log" >&2
    status=1
  else
    echo "$test under Wine: $(grep -E '^\[  PASSED  \]' "$windows/$test.log")"
  fi
done
exit "$status"
