#!/usr/bin/env bash
# scripts/run starts the program on a copy of the sample records, never on the committed ones.
# The build and the program are stood in for: the script runs in a scratch tree whose cmake
# does nothing and whose program notes where it was started.
set -euo pipefail
source=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tree/scripts" "$tree/samples" "$tree/bin" "$tree/build/release/app"
cp "$source/scripts/run" "$tree/scripts/run"
printf '#!/bin/sh\nexit 0\n' > "$tree/scripts/install-deps"
printf '#!/bin/sh\nexit 0\n' > "$tree/bin/cmake"
printf '#!/bin/sh\npwd > "%s/started"\necho "$@" >> "%s/started"\necho saved > STEARIC.ISO\n' \
  "$tree" "$tree" > "$tree/build/release/app/lbtrough"
chmod +x "$tree/scripts/install-deps" "$tree/bin/cmake" "$tree/build/release/app/lbtrough"
for f in STEARIC.ISO DIPS.DPS RELAX.P_T CYCLES.HYS ARACHID.TXT; do echo "$f" > "$tree/samples/$f"; done

PATH="$tree/bin:$PATH" "$tree/scripts/run" > "$tree/said" 2>&1 || fail "scripts/run: $(cat "$tree/said")"
[ "$(head -n1 "$tree/started")" = "$tree/build/samples" ] || fail "started in $(head -n1 "$tree/started")"
grep -q -- "--drive D=$tree/build/samples STEARIC.ISO" "$tree/started" || fail "$(cat "$tree/started")"
[ "$(cat "$tree/samples/STEARIC.ISO")" = STEARIC.ISO ] || fail "a committed sample was changed"
[ ! -e "$tree/samples/mofrel.cfg" ] || fail "the committed samples got a configuration"
for f in DIPS.DPS RELAX.P_T CYCLES.HYS ARACHID.TXT mofrel.cfg; do
  [ -f "$tree/build/samples/$f" ] || fail "the copy lacks $f"
done
grep -q "build/samples" "$tree/said" || fail "the script does not say where it works"

# A second run keeps the copy with what was saved in it.
PATH="$tree/bin:$PATH" "$tree/scripts/run" > "$tree/said" 2>&1 || fail "second run"
[ "$(cat "$tree/build/samples/STEARIC.ISO")" = saved ] || fail "the copy was made anew"
echo "scripts/run works on build/samples"
