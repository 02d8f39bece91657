#!/usr/bin/env bash
# Every option and command that --help names is described in the manual page.
set -euo pipefail
program=$1
page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

text=$(MANWIDTH=200 man -E UTF-8 -l "$page" 2> /dev/null | col -b)
help=$("$program" --help)

options=$(grep -o -- '--[a-z][a-z-]*' <<< "$help" | sort -u)
commands=$(sed -n 's/^ *\(usage:\)\? *lbtrough \([a-z][a-z]*\)\b.*/\2/p' <<< "$help" | sort -u)
[ -n "$options" ] || fail "no options found in --help"
for word in $options $commands; do
  grep -q -- "$word" <<< "$text" || fail "the manual page does not describe $word"
done
echo "manual page names: " $options $commands
