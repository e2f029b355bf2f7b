#!/usr/bin/env bash
# cmake --install into a temporary prefix gives a tree that works on its own:
# the installed root program runs LOADS on a copy of the installed samples
# (headless, F10 saves and runs democalc, whose clean run ends the system),
# the manual pages are there, the window module beside the programs, and the
# sources of the samples beside them.
set -euo pipefail
build="$1"
prefix=$(mktemp -d) work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in zerudaro vaduvoz inpc democalc; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
  [ -f "$prefix/share/man/man1/$program.1" ] || fail "the manual page $program.1 is missing"
done
[ -f "$prefix/share/zerudaro/samples/ZERUDARO.HLP" ] || fail "the help file is missing"
# The window module beside the installed input system, which finds it there
# (its own words, not those of a missing module: here no video driver).
if [ -f "$build/bin/zerudaro-window.so" ]; then
  [ -f "$prefix/bin/zerudaro-window.so" ] || fail "the window module is missing beside the programs"
  window=$(env -i PATH=/usr/bin:/bin HOME="$work" QEL_DISPLAY=window SDL_VIDEODRIVER=none "$prefix/bin/zerudaro" 2>&1) || true
  [[ "$window" == *"The window cannot open"* ]] || fail "the installed window module is not found: $window"
fi
# Every compiled description and member file has its source beside it, which
# the installed compiler turns into the same bytes.
samples="$prefix/share/zerudaro/samples"
mkdir "$work/compiled"
for compiled in "$samples"/*.INP "$samples"/*.FIL; do
  name=$(basename "$compiled") source="${compiled%.*}.toml"
  [ -f "$source" ] || fail "$name is installed without its source $(basename "$source")"
  command=compile; [[ "$name" == *.FIL ]] && command=member
  "$prefix/bin/inpc" "$command" "$source" -o "$work/compiled/$name" >/dev/null || fail "inpc $command $source"
  cmp -s "$compiled" "$work/compiled/$name" || fail "$(basename "$source") does not compile to the installed $name"
done
rm -r "$work/compiled"

cp -r "$prefix/share/zerudaro/samples/." "$work/"
status=0
(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work" QEL_DRIVES="C=$work" 'QEL=C:\' \
   QEL_HEADLESS="$work/screen.txt" QEL_KEYS=F10 QEL_CLOCK="2026-01-03 09:05:03" \
   "$prefix/bin/vaduvoz" LOADS LOADS1 >"$work/console.txt" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "vaduvoz ended with $status: $(cat "$work/console.txt")"
[ -f "$work/LOADS1.PRN" ] || fail "no report: $(cat "$work/console.txt")"
grep -q "NO ERRORS - REPORT IN LOADS1.PRN" "$work/console.txt" || fail "console: $(cat "$work/console.txt")"
echo "installed tree runs LOADS"
