#!/usr/bin/env bash
# At a device scale of 2 the restored window is centred in the screen's own pixels, not in the
# toolkit's logical ones. Runs on a large display of its own.
if [ -z "${TAVRINEX_SCALE2_DISPLAY:-}" ]; then
  export TAVRINEX_SCALE2_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 3840x2160x24 -dpi 96" bash "$0" "$@"
fi
source "$(dirname "$0")/tavrinex_lib.bash"

start_bg openbox --sm-disable
wait_until 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' || fail "no window manager"

GDK_SCALE=2 start_bg "$prog"
pid=$started
win=$(window_of "$pid" Tavrinex) || fail "no main window"
wait_until 10 is_maximized "$win" || fail "the window does not open maximised"
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
restored() { ! is_maximized "$win" && [ "$(geometry "$win" | cut -d' ' -f3)" -gt 2000 ]; }
wait_until 10 restored || fail "not restored at twice the size: $(geometry "$win")"
sleep 0.5
read -r ax ay aw ah < <(workarea)
read -r x y w h < <(geometry "$win")
note "restored at scale 2: ${w}x${h} at $x,$y in ${aw}x${ah}"
across=$((x - ax - (aw - w) / 2)) down=$((y - ay - (ah - h) / 2))
[ "${across#-}" -le 2 ] && [ "${down#-}" -le 2 ] || fail "${w}x${h} at $x,$y is not centred in ${aw}x${ah}"
shot tavrinex-scale2-restored
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "restored window centred at scale 2"
