#!/usr/bin/env bash
# A web view that cannot be created at start-up: the last-resort box, never the main window,
# and after OK the process ends with exit code 1.
source "$(dirname "$0")/tavrinex_lib.bash"

start_bg "$build/tests/tavrinex_no_browser"
pid=$started
box=$(window_of "$pid" "Tavrinex 2.1") || fail "no last-resort box"
sleep 1
[ "$(windows_of "$pid")" = "Tavrinex 2.1" ] || fail "windows besides the box: $(windows_of "$pid" | tr '\n' '|')"
shot tavrinex-last-resort
xdotool windowactivate --sync "$box"
xdotool key --clearmodifiers Return
wait_exit "$pid" 15
[ "$exit_code" -eq 1 ] || fail "exit code $exit_code, not 1"
echo "last resort: box, then exit code 1"
