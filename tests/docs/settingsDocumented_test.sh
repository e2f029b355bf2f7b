#!/usr/bin/env bash
# Every environment setting the code reads is described in the README's
# settings table and in the ENVIRONMENT section of the manual page of each
# program that reads it, so that the documents cannot fall behind the code.
#
# A setting is read where a name stands in getenv("NAME"), Variable("NAME"),
# Setting("NAME") or GetEnvironmentVariableW(L"NAME"), or is the value of a
# constant k...Variable (also "NAME=", the start of an environment entry). The
# program is the one whose sources hold the read: src/ is the input system's,
# tools/P/ is P's, and a header in tools/include/ belongs to every tool that
# includes it. The platform under src/ also serves the root program; what it
# reads for it is listed below, with the call through which it reads it. The
# programs that ship a manual page must describe their settings there too; the
# others (the sample family's editor wrapper) in the README alone.
set -euo pipefail
cd "$1"

# program, setting, the call in the program's sources that reads it
throughPlatform="vaduvoz QEL_DRIVES DosFileSystem::FromEnvironment
vaduvoz TMPDIR RootMemory::Create
vaduvoz LOCALAPPDATA RootMemory::Create"
# read in src/ for the root program alone, not by the input system
notTheInputSystems="TMPDIR LOCALAPPDATA"

tools=(vaduvoz democalc inpc)
withManualPages=" zerudaro vaduvoz inpc democalc "
failures=()
fail() { failures+=("$*"); }

# file<TAB>setting for every read.
reads() {
  grep -rnoE '(getenv|Variable|Setting|GetEnvironmentVariableW)\(L?"[A-Z][A-Z0-9_]*"|k[A-Za-z]*Variable[A-Za-z]* = "[A-Z][A-Z0-9_]*=?"' \
    src tools --include='*.cpp' --include='*.h' |
    sed -E 's/^([^:]*):[0-9]+:.*"([A-Z][A-Z0-9_]*)=?".*$/\1\t\2/'
}

# program<TAB>setting for every read, each once.
readers() {
  local file setting program
  while IFS=$'\t' read -r file setting; do
    case "$file" in
      src/*)
        [[ " $notTheInputSystems " == *" $setting "* ]] || printf 'zerudaro\t%s\n' "$setting" ;;
      tools/include/*)
        for program in "${tools[@]}"; do
          grep -rqF "${file#tools/include/}" "tools/$program" && printf '%s\t%s\n' "$program" "$setting"
        done ;;
      tools/*)
        program=${file#tools/}
        printf '%s\t%s\n' "${program%%/*}" "$setting" ;;
    esac
  done < <(reads)
  while read -r program setting call; do
    grep -rqF "$call" "tools/$program" || fail "tools/$program no longer calls $call: correct this test's list"
    printf '%s\t%s\n' "$program" "$setting"
  done <<<"$throughPlatform"
}

readme=$(sed -n '/^## Settings/,/^## [^S]/p' README.md | grep '^| ')
found=0
while IFS=$'\t' read -r program setting; do
  found=$((found + 1))
  grep -qF "\`$setting\`" <<<"$readme" || fail "README.md: the settings table lacks $setting (read by $program)"
  page="docs/man/$program.1"
  if [[ "$withManualPages" != *" $program "* ]]; then
    continue
  elif [ ! -f "$page" ]; then
    fail "$page is missing"
  elif ! sed -n '/^\.SH ENVIRONMENT/,/^\.SH [^E]/p' "$page" | grep -qw -- "$setting"; then
    fail "$page: the ENVIRONMENT section lacks $setting"
  fi
done < <(readers | sort -u)

# The search itself must find what it is there to find.
[ "$found" -gt 10 ] || fail "only $found settings found in the code: the search is broken"
if [ ${#failures[@]} -gt 0 ]; then
  printf '%s\n' "${failures[@]}" >&2
  exit 1
fi
echo "$found settings, each in the README and in its programs' manual pages"
