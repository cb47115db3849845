#!/usr/bin/env bash
# The panel's window: centred, of the banner's size whatever is asked of it, closed every way with
# exit code 0, one independent panel per start, and quiet when no browser is registered.
source "$(dirname "$0")/linkpanel_lib.bash"

# close_box ID: clicks the close box at the right end of the caption bar.
close_box() {
  local x y w h border
  read -r x y w h < <(geometry "$1")
  border=$(((w - 878) / 2))
  xdotool mousemove $((x + w - border - 17)) $((y + border + (h - 148 - 2 * border) / 2)) sleep 0.3 click 1
}

# window_menu_close ID: the caption bar's window menu, its last entry.
window_menu_close() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  xdotool mousemove $((x + w / 3)) $((y + 12)) sleep 0.3 click 3
  sleep 0.5
  xdotool key Up Return
}

use_desktop no-browser
start_panel
first=$pid first_win=$win
shot linkpanel-window
note "centred on the work area"
read -r x y w h < <(geometry "$win")
read -r wx wy ww wh < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
[ $((x - (wx + (ww - w) / 2))) -ge -1 ] && [ $((x - (wx + (ww - w) / 2))) -le 1 ] || fail "x $x for width $w in $ww"
[ $((y - (wy + (wh - h) / 2))) -ge -1 ] && [ $((y - (wy + (wh - h) / 2))) -le 1 ] || fail "y $y for height $h in $wh"

note "no other size: resizing and maximising leave the window as it is"
xprop -id "$win" _NET_WM_ALLOWED_ACTIONS | grep -q -e _NET_WM_ACTION_RESIZE -e _NET_WM_ACTION_MAXIMIZE &&
  fail "the window manager offers resizing or maximising"
xdotool windowsize "$win" 1200 400
xdotool windowstate --add MAXIMIZED_VERT "$win" 2>/dev/null || true
xdotool windowstate --add MAXIMIZED_HORZ "$win" 2>/dev/null || true
sleep 1
[ "$(geometry "$win")" = "$x $y $w $h" ] || fail "window is now $(geometry "$win"), was $x $y $w $h"

note "fullscreen is refused like any other size"
wmctrl -i -r "$win" -b add,fullscreen,above
# Both come in one request: once "above" shows, the window manager has dealt with fullscreen too.
wait_until 5 bash -c "xprop -id $win _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || fail "the request was not handled"
refused() { ! xprop -id "$win" _NET_WM_STATE | grep -q FULLSCREEN && [ "$(geometry "$win")" = "$x $y $w $h" ]; }
wait_until 5 refused || fail "fullscreen: window now $(geometry "$win"), $(xprop -id "$win" _NET_WM_STATE)"
wmctrl -i -r "$win" -b remove,above

note "with no browser registered a click shows nothing and the panel stays"
focus_panel
click_at 463 127
click_at 60 60
sleep 1.5
kill -0 "$first" 2>/dev/null || fail "the panel ended"
[ "$(visible_windows "$first")" -eq 1 ] || fail "the panel shows another window"
[ "$(geometry "$win")" = "$x $y $w $h" ] || fail "window moved to $(geometry "$win")"
[ ! -s "$opened" ] || fail "something was opened"

note "a second start opens a second panel"
start_panel
second=$pid second_win=$win
[ "$first_win" != "$second_win" ] || fail "the second start reused the first window"
# Both are centred: the second lies on top.
close_box "$second_win"
wait_exit "$second" 10
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after the close box"
kill -0 "$first" 2>/dev/null || fail "closing the second panel ended the first"
[ "$(visible_windows "$first")" -eq 1 ] || fail "the first panel is gone"

note "the window menu closes it"
window_menu_close "$first_win"
wait_exit "$first" 10
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after the window menu"

note "Alt+F4 closes it"
start_panel
focus_panel
keys alt+F4
wait_exit "$pid" 10
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after Alt+F4"
echo "window checks passed"
