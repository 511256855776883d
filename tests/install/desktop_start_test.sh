#!/usr/bin/env bash
# The installed program started as the menu starts it, for a user with a fresh home folder and
# with the home folder as the current folder: it creates Documents/Thermocline, seeds it with the
# installed example, and works there. A second start keeps the user's own ts.dat.
set -euo pipefail
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
folder="$home/Documents/Thermocline"
fail() { echo "$*"; exit 1; }

cd "$home"
"$program" --desktop --batch > /dev/null || fail "the first start failed"
[ -f "$folder/ts.out" ] || fail "the first start did not work in $folder"
# The example has 1000 tank divisions: ondo.out 1001 lines.
[ "$(wc -l < "$folder/ondo.out")" -eq 1001 ] || fail "the first start did not run the example"
[ ! -e "$home/ts.out" ] || fail "the first start wrote into the home folder"

# The user's own tank: 20 divisions give ondo.out 21 lines (the example has 1000).
printf '0 20 100\r\n5.000000 15.000000 6.000000 36.000000\r\n500.000000 10.000000 0.200000 1.000000\r\n0.000540\r\n' > "$folder/ts.dat"
"$program" --desktop --batch > /dev/null || fail "the second start failed"
[ "$(wc -l < "$folder/ondo.out")" -eq 21 ] || fail "the second start did not run the user's ts.dat"
