#!/usr/bin/env bash
# On a work area smaller than the stored window, the restored window's top left corner lies at the
# desktop's corner, not beyond it. Runs on a small display of its own.
if [ -z "${TAVRINEX_SMALL_DISPLAY:-}" ]; then
  export TAVRINEX_SMALL_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x600x24 -dpi 96" bash "$0" "$@"
fi
source "$(dirname "$0")/tavrinex_lib.bash"

start_bg openbox --sm-disable
wait_until 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' || fail "no window manager"

start_bg "$prog"
pid=$started
win=$(window_of "$pid" Tavrinex) || fail "no main window"
wait_until 10 is_maximized "$win" || fail "the window does not open maximised"
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
wait_until 10 bash -c "! xprop -id $win _NET_WM_STATE | grep -q MAXIMIZED" || fail "does not restore"
sleep 0.5
read -r x y w h < <(geometry "$win")
read -r fl fr ft fb < <(frame_extents "$win")
note "restored on 1024x600: client ${w}x${h} at $x,$y, frame $fl $fr $ft $fb"
[ $((x - fl)) -eq 0 ] && [ $((y - ft)) -eq 0 ] || fail "frame's corner at $((x - fl)),$((y - ft)), not 0,0"
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "restored window stays on the desktop"
