#!/usr/bin/env bash
# The shift display in a real desktop terminal that reports modifier keys
# pressed alone (kitty's keyboard protocol): kitty under Xvfb runs the root
# program on a copy of the sample folder, xdotool presses and releases Shift,
# Alt and Ctrl on the first editing screen of LOADS, and kitty's remote
# control reads the screen back with its colours. Holding Shift shows the
# date and time at column 70 of rows 24 and 25, Alt the Alt legend, Ctrl the
# Ctrl legend, and each release puts rows 24 and 25 back exactly.
# Exits 77 (skipped) when Xvfb, kitty or xdotool is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
  echo "FAILED: $*"
  if [ -n "${socket:-}" ]; then echo "--- the screen:"; look || true; fi
  exit 1
}
for tool in Xvfb kitty xdotool; do
  command -v "$tool" >/dev/null 2>&1 ||
    skip "$tool is not installed (Debian packages xvfb, kitty and xdotool; scripts/setup.sh installs them)"
done
build="${ZERUDARO_BUILD:?ZERUDARO_BUILD names the build folder}"
[ -x "$build/bin/vaduvoz" ] || fail "no $build/bin/vaduvoz: build first"
started=${EPOCHREALTIME/./}

work=$(mktemp -d /tmp/zerudaro-kitty-XXXXXX)
xvfb=""; term=""
cleanup() {
  [ -n "$term" ] && kill "$term" 2>/dev/null && wait "$term" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP

# The sample folder as scripts/run-samples.sh lays it out.
mkdir "$work/samples"
for f in "$build"/examples/*; do
  case "$f" in *.cmake) continue ;; esac
  [ -f "$f" ] && cp "$f" "$work/samples/"
done

# A display of its own: Xvfb picks a free number and writes it to fd 3. It
# and kitty end by themselves in time (timeout), should this script be
# killed before it can clean up.
timeout -k 5 110 Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

# The program kitty runs: the root program on LOADS with a clock that stands
# still, its exit code left in a file.
cat >"$work/run.sh" <<RUN
cd "$work/samples"
export QEL_DRIVES="C=$work/samples" QEL='C:\\' QEL_CLOCK="2026-05-04 09:07:05" QEL_BELL=0
unset NO_COLOR QEL_HEADLESS QEL_KEYS QEL_KEYS_FILE QEL_ROOT_MEMORY QEL_INPUT_SYSTEM
"$build/bin/vaduvoz" LOADS
echo \$? >"$work/exit-code"
RUN
socket="$work/kitty.sock"
# On X (Xvfb), not on a Wayland session the test may run in; its settings
# and cache stay in the scratch folder.
env -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
  LIBGL_ALWAYS_SOFTWARE=1 timeout -k 5 100 kitty --config NONE -o allow_remote_control=yes --listen-on "unix:$socket" \
  -o initial_window_width=80c -o initial_window_height=25c bash "$work/run.sh" >"$work/kitty.log" 2>&1 &
term=$!

look() { kitty @ --to "unix:$socket" get-text 2>/dev/null; }
colours() { kitty @ --to "unix:$socket" get-text --ansi 2>/dev/null; }
# Each look at the screen costs kitty's remote control a few tenths of a
# second, so a condition reads the rows of one look: row N of $shot.
row() { sed -n "$1p" <<<"$shot"; }
tail_of() { local line; line=$(row "$1"); echo "${line:69}"; }
shows() { grep -qF -- "$1" <<<"$shot"; }
# Waits up to 10 s (or $2 s) for a condition (shell code over $shot) to hold.
until_true() {
  local deadline=$(( ${EPOCHREALTIME/./} + ${2:-10} * 1000000 ))
  while :; do
    shot=$(look)
    eval "$1" && return 0
    (( ${EPOCHREALTIME/./} < deadline )) || return 1
    sleep 0.05
  done
}
key() { xdotool "$@"; }

# kitty's start (software rendering) gets longer on a busy machine.
until_true 'shows "PRESS KEY FOR DESIRED OPTION"' 30 ||
  { cat "$work/kitty.log"; fail "the start menu of LOADS did not appear in kitty"; }
window=$(xdotool search --sync --class kitty | head -n1)
xdotool windowfocus --sync "$window"
key key F10
until_true 'shows "Screen:   1 of"' || fail "F10 did not open the first editing screen"
until_true 'shows "F1-field help"' || fail "no key legend on row 24"
# The screen a release must bring back: two looks in a row that agree.
base=$(colours)
until_true 'next=$(colours); [ "$next" = "$base" ] || { base=$next; false; }' || fail "the screen does not settle"
plain=$(look)
[[ "$(sed -n 24p <<<"$plain")" == "F1-field help"* ]] || fail "row 24 is not the legend"

released() { [ "$(colours)" = "$base" ]; }
# Holds a modifier key alone until the condition holds, then lets it go and
# waits for rows 24 and 25 to be back exactly as they were, colours and all.
hold_alone() {
  local modifier=$1 name=$2 shown=$3 condition=$4
  key keydown "$modifier"
  until_true "$condition" || { key keyup "$modifier"; fail "holding $name alone did not show $shown"; }
  key keyup "$modifier"
  until_true released || fail "releasing $name did not restore rows 24 and 25"
  echo "ok: $name alone shows $shown, the release restores rows 24 and 25"
}
baseLine=$(sed -n 24p <<<"$plain")

# Shift: date and time at column 70 (the fixed clock's), the row before it kept.
hold_alone shift Shift "the date and time at column 70" \
  '[ "$(tail_of 24)" = "   05/04/26" ] && [ "$(tail_of 25)" = "   09:07:05" ] &&
   line=$(row 24) && [ "${line:0:69}" = "${baseLine:0:69}" ]'
# Alt: the Alt legend on both rows.
hold_alone alt Alt "the Alt legend" \
  '[[ "$(row 24)" == "F1-erase to eol  E-full screen edit   P-select page D-delete  C-copy   M-metric"* ]] &&
   [[ "$(row 25)" == "F2-erase line    F9-toggle auto print S-screen menu O-options I-insert U-undo F4"* ]]'
# Ctrl: the Ctrl legend, with code page 437's arrows 27 and 26.
hold_alone ctrl Ctrl "the Ctrl legend" \
  '[[ "$(row 24)" == "F7-previous section  ←-beginning of line  PgUp-previous page, stay on same field"* ]] &&
   [[ "$(row 25)" == "F8-next section      →-end of line        PgDn-next page, stay on same field"* ]]'

# Out through the exit questions; kitty closes with the program.
key key Escape
until_true 'shows "Exit the Program ?"' || fail "Esc did not ask to exit"
key key y
# Nothing was typed, so there is nothing to save; answer No if asked.
until_true 'shows "Save Input Data ?" || [ -s "$work/exit-code" ]' || fail "the program did not end"
if shows "Save Input Data ?"; then key key n; fi
until_true '[ -s "$work/exit-code" ]' || fail "the program did not end"
[ "$(cat "$work/exit-code")" = "0" ] || fail "the program ended with $(cat "$work/exit-code")"
until_true '! kill -0 "$term" 2>/dev/null' || fail "kitty did not close with the program"
term=""
elapsed=$(( (${EPOCHREALTIME/./} - started) / 100000 ))
echo "ok: the program ended with 0, kitty closed; $((elapsed / 10)).$((elapsed % 10)) s in all"
