#!/usr/bin/env bash
# "Konec" in the application menu ends the program at once, without a question, with exit code 0.
source "$(dirname "$0")/tavrinex_lib.bash"

# The ids of the windows the X server shows now, one a line.
viewable() {
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && echo "$id"
  done
  return 0
}

start_bg "$prog"
pid=$started
win=$(window_of "$pid" Tavrinex) || fail "no main window"
wait_until 10 is_maximized "$win" || fail "window not maximised"
sleep 1
read -r x y _ _ < <(geometry "$win")
before=$(viewable)

# The application button sits at the left end of the title strip, which is the window's top edge.
xdotool mousemove $((x + 18)) $((y + 15)) click 1
menu_shown() {
  menu=$(comm -13 <(echo "$before" | sort) <(viewable | sort) | head -n1)
  [ -n "$menu" ]
}
wait_until 10 menu_shown || fail "the application menu did not open"
sleep 0.5
read -r mx my mw mh < <(geometry "$menu")
note "menu ${mw}x${mh} at $mx,$my"
shot tavrinex-application-menu

# "Konec" is the one option button, at the menu's bottom right.
xdotool mousemove $((mx + mw - 30)) $((my + mh - 14)) click 1
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
[ -z "$(windows_of "$pid")" ] || fail "windows left: $(windows_of "$pid")"
note "Konec ended the program with exit code 0"
