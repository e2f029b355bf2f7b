#!/usr/bin/env bash
# The Windows zip under Wine: unpacked, a LOADS session through its vaduvoz.exe,
# headless (F10 saves the sample data file and runs democalc.exe, whose clean
# run ends the system), gives the same data file, backup, report, settings
# file and last screen as the same session of the Linux build.
#
#   wine_loads.sh LINUX_BUILD WINDOWS_BUILD
#
# Wine runs in a private prefix made fresh in the Windows build tree, without
# a terminal, each run under a time limit; its server is stopped at the end.
set -euo pipefail
linux="$(cd "$1" && pwd)" windows="$(cd "$2" && pwd)"
wineRoot="$windows/wine"
rm -rf "$wineRoot" && mkdir -p "$wineRoot"
export WINEPREFIX="$wineRoot/prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
fail() { echo "wine LOADS test: $*" >&2; exit 1; }

run() {  # run DIR COMMAND...: the session in a copy of the samples
  local dir="$1"; shift
  (cd "$dir" && env QEL_DRIVES="C=$QEL_DRIVE_ROOT" 'QEL=C:\' QEL_HEADLESS=screen.txt QEL_KEYS=F10 \
     QEL_CLOCK="2026-01-03 09:05:03" timeout 120 "$@" LOADS LOADS1 </dev/null >console.txt 2>&1)
}

mkdir -p "$wineRoot/linux" "$wineRoot/windows"
cp -r "$linux/examples/." "$wineRoot/linux/"
zip=$(ls "$windows"/zerudaro-*-windows-x64.zip)
unzip -q "$zip" -d "$wineRoot/zip"
folder=$(ls -d "$wineRoot"/zip/zerudaro-*)
cp -r "$folder/samples/." "$wineRoot/windows/"
unset QEL_PRINTER QEL_HEAP QEL_KEYS_FILE QEL_KEYS_PROGRESS QEL_ROOT_MEMORY QEL_INPUT_SYSTEM QEL_COMPANION QEL_NET_USER
QEL_DRIVE_ROOT="$wineRoot/linux" run "$wineRoot/linux" "$linux/bin/vaduvoz" || fail "the Linux run failed: $(cat "$wineRoot/linux/console.txt")"
timeout 120 wineboot -i >/dev/null 2>&1 || true  # the prefix, once, outside the timed run
QEL_DRIVE_ROOT="Z:$(echo "$wineRoot/windows" | tr / '\\')" run "$wineRoot/windows" wine "$folder/vaduvoz.exe" ||
  fail "vaduvoz.exe failed: $(cat "$wineRoot/windows/console.txt")"
grep -q "NO ERRORS - REPORT IN LOADS1.PRN" "$wineRoot/windows/console.txt" || fail "console: $(cat "$wineRoot/windows/console.txt")"
for file in LOADS1.LDS LOADS1.BAK LOADS1.PRN ZERUDARO.DEF screen.txt; do
  cmp "$wineRoot/linux/$file" "$wineRoot/windows/$file" || fail "$file differs from the Linux run's"
done
echo "vaduvoz.exe under Wine runs LOADS as Linux does"
