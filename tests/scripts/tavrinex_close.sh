#!/usr/bin/env bash
# Every way of closing the main window ends the program at once, without a question, with exit code 0.
source "$(dirname "$0")/tavrinex_lib.bash"

close_by() {
  local how=$1 win=$2
  case $how in
    alt-f4)
      xdotool windowactivate --sync "$win"
      xdotool key --clearmodifiers alt+F4 ;;
    close-box)
      read -r x y w _ < <(geometry "$win")
      read -r _ right top _ < <(frame_extents "$win")
      if [ "$top" -gt 0 ]; then
        # A title bar of the window manager's: its rightmost button.
        xdotool mousemove $((x + w + right - 10)) $((y - top + top / 2)) click 1
      else
        # The window draws its own title strip: the close button in its top right corner.
        xdotool mousemove $((x + w - 24)) $((y + 24)) click 1
      fi ;;
    window-menu)
      xdotool windowactivate --sync "$win"
      xdotool key --clearmodifiers alt+space
      sleep 0.5
      xdotool key c ;;
    wm-request)
      wmctrl -i -c "$win" ;;
  esac
}

for how in alt-f4 close-box window-menu wm-request; do
  note "closing by $how"
  start_bg "$prog"
  pid=$started
  win=$(window_of "$pid" Tavrinex) || fail "$how: no main window"
  wait_until 10 is_maximized "$win" || fail "$how: window not maximised"
  sleep 0.5
  close_by "$how" "$win"
  wait_exit "$pid" 15
  [ "$exit_code" -eq 0 ] || fail "$how: exit code $exit_code"
done
echo "all ways of closing end with exit code 0"
