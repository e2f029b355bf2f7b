#!/usr/bin/env bash
# Runs the system on the bundled sample programs: a working folder with the
# compiled descriptions, member files, help file, editor wrapper and sample
# data, mapped as drive C, and the root program started there.
set -euo pipefail
buildDir="$(cd "${1:-build}" && pwd)"; shift || true
work="${ZERUDARO_SAMPLES:-$buildDir/samples}"
mkdir -p "$work"
# Descriptions and the family's files are refreshed; the user's data stays.
for f in "$buildDir"/examples/*.INP "$buildDir"/examples/*.FIL "$buildDir"/examples/*.HLP \
         "$buildDir"/examples/SCRIBLET.COM "$buildDir"/examples/democalc; do
  [ -e "$f" ] && cp -f "$f" "$work/"
done
for f in "$buildDir"/examples/*; do
  name=$(basename "$f")
  case "$name" in *.INP|*.FIL|*.HLP|SCRIBLET.COM|democalc|CMakeFiles|*.cmake) continue ;; esac
  [ -f "$f" ] && [ ! -e "$work/$name" ] && cp "$f" "$work/"
done
export QEL_DRIVES="${QEL_DRIVES:-C=$work;H=$HOME}"
export QEL="${QEL:-C:\\}"
cd "$work"
exec "$buildDir/bin/vaduvoz" "$@"
