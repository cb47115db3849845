#!/usr/bin/env bash
# The installed program, started through its link in bin/ from an unrelated working directory,
# opens the start page that lies beside the program file, in a directory whose name holds a
# blank, a number sign and Czech letters.
source "$(dirname "$0")/tavrinex_lib.bash"

prefix="$work/Moje programy #1 čeština"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install failed"
[ -x "$prefix/bin/tavrinex" ] || fail "no $prefix/bin/tavrinex"
[ -f "$prefix/lib/tavrinex/index.html" ] || fail "no installed start page"

beacon_start
# The start page tells the beacon when it has loaded; a decoy waits in the working directory.
beacon_page start >"$prefix/lib/tavrinex/index.html"
mkdir -p "$work/elsewhere"
beacon_page decoy >"$work/elsewhere/index.html"

cd "$work/elsewhere"
start_bg "$prefix/bin/tavrinex"
pid=$started
win=$(window_of "$pid" Tavrinex) || fail "no main window"
wait_until 30 beacon_seen start || fail "the installed start page did not load"
sleep 1
! beacon_seen decoy || fail "the page in the working directory was opened"
[ "$(windows_of "$pid")" = "Tavrinex" ] || fail "unexpected windows: $(windows_of "$pid" | tr '\n' '|')"
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "installed program opened its own start page"
