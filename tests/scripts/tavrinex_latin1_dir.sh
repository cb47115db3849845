#!/usr/bin/env bash
# The program installed in a directory whose name is not UTF-8 (Latin-1 bytes, as old archives
# unpack) opens its start page, and "Poslat příteli" and "Domů" from the application menu open theirs.
source "$(dirname "$0")/tavrinex_lib.bash"

cmake --install "$build" --prefix "$work/inst" >/dev/null || fail "install failed"
dir="$work/bad"$'\xe9\xff'
mv "$work/inst/lib/tavrinex" "$dir"
beacon_start
beacon_page start >"$dir/index.html"
beacon_page doporucit >"$dir/doporucit.html"

start_to_start_page "$dir/tavrinex"
xdotool windowactivate --sync "$win"

# Alt, then the application button's tip F, then the entry's access key.
menu() { xdotool key alt; sleep 0.3; xdotool key f; sleep 0.5; xdotool key "$1"; }
menu p
wait_until 20 beacon_seen doporucit || fail "\"Poslat příteli\" did not open its page"
: >"$beacon_log"
menu d
wait_until 20 beacon_seen start || fail "\"Domů\" did not open the start page"
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "the pages open from a directory named in Latin-1"
