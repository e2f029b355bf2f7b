#!/bin/sh
# The family's text editor: the root runs it on the file to edit (one
# argument) and this hands the file to the user's own editor: $VISUAL, else
# $EDITOR, else vi. Its exit code is the editor's.
if [ "$#" -ne 1 ]; then
  echo "usage: SCRIBLET.COM FILE" >&2
  exit 2
fi
editor=${VISUAL:-${EDITOR:-vi}}
# The setting may carry options ("emacs -nw"), so it is split into words on
# purpose, never expanded as a pattern; the file name is passed as one
# argument whatever it holds.
# shellcheck disable=SC2086
set -f
exec $editor "$1"
