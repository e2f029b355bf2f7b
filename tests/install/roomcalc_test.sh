#!/usr/bin/env bash
# A calculation program in another language through the installed tree: the
# ROOMCALC sample's Python program, run by the installed root program from a
# copy of share/zerudaro/roomcalc, reports back with vaduvoz --report; a
# clean run ends the system with the report written, a room with too much
# window puts the editor on that room's window area with the message. And
# the installed header, found through pkg-config, builds a program of its own.
set -euo pipefail
build="$1"
command -v python3 >/dev/null || { echo "python3 not installed"; exit 77; }
prefix=$(mktemp -d) work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
fail() { echo "roomcalc test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share/zerudaro/roomcalc"
for file in ROOMCALC.INP ROOMCALC.toml README.md; do [ -f "$share/$file" ] || fail "$file is not installed"; done
[ -x "$share/roomcalc.py" ] || fail "roomcalc.py is not installed as a program"

# Runs the installed root program on a fresh copy of the program folder, headless.
run() {  # folder keys
  local folder="$1" keys="$2"
  mkdir -p "$folder" && cp -r "$share/." "$folder/"
  (cd "$folder" && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$folder" QEL_DRIVES="C=$folder" 'QEL=C:\' \
     QEL_HEADLESS="$folder/screen.txt" QEL_KEYS="$keys" QEL_KEYS_PROGRESS="$folder/keys.progress" \
     QEL_CLOCK="2026-01-03 09:05:03" "$prefix/bin/vaduvoz" ROOMCALC >"$folder/console.txt" 2>&1)
}

# The defaults: one room of 20 by 15 ft with 30 sq ft of window.
status=0
run "$work/clean" 'F10 Alt-F2 "JOB" F10' || status=$?
[ "$status" -eq 0 ] || fail "the clean run ended with $status: $(cat "$work/clean/console.txt")"
grep -q "NO ERRORS - REPORT IN JOB.PRN" "$work/clean/console.txt" || fail "console: $(cat "$work/clean/console.txt")"
grep -q "^TOTAL  *300" "$work/clean/JOB.PRN" || fail "report: $(cat "$work/clean/JOB.PRN")"

# 400 sq ft of window in a room of 300: the editor comes back on the value.
status=0
run "$work/fault" 'F10 Alt-F2 "JOB" F8 Down Down Down Alt-F2 "400" F10' || status=$?
[ "$status" -eq 162 ] || fail "the faulty run ended with $status (the key script should have run out in the editor): $(cat "$work/fault/console.txt")"
screen="$work/fault/screen.txt"
grep -q "Screen:   2 of    2" "$screen" || fail "not on the rooms screen: $(cat "$screen")"
grep -q "Window area :►400" "$screen" || fail "not on the window area: $(cat "$screen")"
sed -n 24p "$screen" | grep -q "ERROR: WINDOW AREA OF ROOM EXCEEDS ITS FLOOR AREA" ||
  fail "no message on the message line: $(cat "$screen")"
grep -q "LINE 2, VALUE 4: ERROR: WINDOW AREA" "$work/fault/ERRORS.PRN" || fail "errors: $(cat "$work/fault/ERRORS.PRN")"
[ ! -e "$work/fault/JOB.PRN" ] || fail "a report after a faulty run"

# The folder is a whole program folder: F2 finds the family's general help.
status=0
run "$work/help" 'F10 F2' || status=$?
[ "$status" -eq 162 ] || fail "the help run ended with $status: $(cat "$work/help/console.txt")"
grep -q "GENERAL HELP AND LISTING OF KEY FUNCTIONS" "$work/help/screen.txt" || fail "no general help: $(cat "$work/help/screen.txt")"
[ -x "$share/SCRIBLET.COM" ] || fail "SCRIBLET.COM, which Alt-E runs, is not installed as a program"

# Outside a run there is no root memory to report to.
status=0
env -u QEL_ROOT_MEMORY "$prefix/bin/vaduvoz" --report "NO ERRORS" 2>"$work/report.err" || status=$?
[ "$status" -eq 1 ] && grep -q "not started by vaduvoz" "$work/report.err" || fail "--report without a root: $status"

# The header through pkg-config, in a program of C++17.
cat >"$work/calc.cpp" <<'PROGRAM'
#include <zerudaro/calcRoot.h>
int main() { return zerudaro::CalcRoot::Attach().Started() ? 1 : 0; }
PROGRAM
flags=$(PKG_CONFIG_PATH="$prefix/share/pkgconfig" pkg-config --cflags zerudaro-calc) || fail "pkg-config does not find zerudaro-calc"
c++ -std=c++17 -Wall -Wextra -Werror $flags "$work/calc.cpp" -o "$work/calc" || fail "the header does not build"
env -u QEL_ROOT_MEMORY "$work/calc" || fail "the header's program thinks the root started it"
echo "the installed tree runs ROOMCALC in Python"
