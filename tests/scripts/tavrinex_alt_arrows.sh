#!/usr/bin/env bash
# Alt with an arrow, typed with the focus in the page, never shows the key tips: the web view hands
# Alt back late, and that must not count as Alt pressed alone. Alt alone still shows them.
source "$(dirname "$0")/tavrinex_lib.bash"

prefix="$work/inst"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install failed"
beacon_start
beacon_page start >"$prefix/lib/tavrinex/index.html"

start_to_start_page "$prefix/lib/tavrinex/tavrinex"
xdotool windowactivate --sync "$win"

# Key tips are small windows of their own: any shown window of the process besides the main one.
shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
# The application button and the toolbar's three buttons: four tips, each mapped in its own time.
tips_on() { [ "$(shown)" -eq 5 ]; }
tips_off() { [ "$(shown)" -eq 1 ]; }
[ "$(shown)" -eq 1 ] || fail "windows at start: $(shown)"

for arrow in Left Down; do
  for try in $(seq 20); do  # the fault showed in about one try of ten
    xdotool key alt+$arrow
    # Alt alone right after shows the tips; they mark that both keys have been handled.
    xdotool key alt
    wait_until 10 tips_on || fail "Alt alone did not show the four key tips (windows: $(shown))"
    xdotool key Escape
    wait_until 10 tips_off || fail "Esc left the key tips on show"
    note "alt+$arrow try $try"
  done
done
kill -0 "$pid" || fail "the program ended"
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "Alt with an arrow never entered key-tip mode"
