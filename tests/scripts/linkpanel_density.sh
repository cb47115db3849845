#!/usr/bin/env bash
# The panel on denser screens: at 120 and 144 dpi its stored layout grows with the screen, so the
# banner, the buttons and their click areas scale together and it stays centred; at a device scale
# of 2 it is centred in the screen's own pixels. Runs on a large display of its own.
if [ -z "${LINKPANEL_DENSITY_DISPLAY:-}" ]; then
  export LINKPANEL_DENSITY_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 3840x2160x24 -dpi 96" bash "$0" "$@"
fi
source "$(dirname "$0")/linkpanel_lib.bash"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_until 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' || fail "no window manager"
use_desktop with-browser

# centred ID: the window's outer rectangle lies in the middle of the work area, to a pixel.
centred() {
  local x y w h wx wy ww wh
  read -r x y w h < <(geometry "$1")
  read -r wx wy ww wh < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
  local dx=$((x - (wx + (ww - w) / 2))) dy=$((y - (wy + (wh - h) / 2)))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "window ${w}x${h} at $x,$y is not centred in ${ww}x${wh}"
}

for dpi in 120 144; do
  note "$dpi dpi"
  # The font resolution that GTK reads from the X resources, as a desktop sets it.
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"$'\n'
  banner_w=$(px 878) banner_h=$(px 148)
  start_panel   # fails unless the client area is the scaled banner
  centred "$win"
  focus_panel
  check_click_areas
  shot "linkpanel-${dpi}dpi"
  keys Return; expect_opened "Enter after the clicks" "$orvessa"
  keys alt+F4
  wait_exit "$pid" 10
done
xprop -root -remove RESOURCE_MANAGER

note "device scale 2"
dpi=96 banner_w=$((2 * 878)) banner_h=$((2 * 148))
GDK_SCALE=2 start_panel
centred "$win"
shot linkpanel-scale2
keys alt+F4
wait_exit "$pid" 10
echo "the panel scales with the screen"
