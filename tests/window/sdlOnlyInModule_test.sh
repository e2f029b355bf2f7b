#!/usr/bin/env bash
# SDL2 is loaded only by the window module: the programs start without it,
# the module needs it, and a window run without the module or without SDL2
# says so in words. SDL2 is taken away by renaming it in a copy of the module.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "sdlOnlyInModule: $*" >&2; exit 1; }

for program in zerudaro vaduvoz; do
  if ldd "$bin/$program" | grep -qi sdl; then fail "$program loads SDL2: $(ldd "$bin/$program" | grep -i sdl)"; fi
done
ldd "$bin/zerudaro-window.so" | grep -q 'libSDL2-2\.0\.so\.0' || fail "the window module does not link SDL2"

windowRun() {
  (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work" QEL_DISPLAY=window ./zerudaro >"$work/out.txt" 2>&1) && status=0 || status=$?
  [ "$status" -ne 0 ] || fail "a window run without its window ended with 0"
}

cp "$bin/zerudaro" "$work/"
windowRun
grep -q "its module $work/zerudaro-window.so is missing" "$work/out.txt" || fail "missing module: $(cat "$work/out.txt")"

# The same length, so that the module stays whole.
perl -pe 's/libSDL2-2\.0\.so\.0/libSDL2-9.9.so.0/g' "$bin/zerudaro-window.so" >"$work/zerudaro-window.so"
windowRun
grep -q "libSDL2-9.9.so.0" "$work/out.txt" && grep -q "the window needs SDL2" "$work/out.txt" ||
  fail "missing SDL2: $(cat "$work/out.txt")"
echo "SDL2 only in the window module"
