#!/usr/bin/env bash
# Screenshots of the main window's ribbon for a person to look at: restored at its stored width
# (1279) and at 600 pixels, each with its application menu and with a collapsed group open, at
# 96 and at 120 dpi, under the light and the dark theme and under a right-to-left language
# (he_IL.UTF-8, where the system has that locale). Usage: tests/tools/ribbon_screenshots.sh
# BUILD_DIR (needs xsettingsd and wmctrl)
# Runs on its own X display with a window manager; the pictures land in BUILD_DIR/screenshots.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
out="$build/screenshots"
mkdir -p "$out"

if [ -z "${RIBBON_SHOTS_SESSION:-}" ]; then
  export RIBBON_SHOTS_SESSION=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" dbus-run-session -- "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 GTK_A11Y=none

geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

shots() {  # shots DPI [light|dark|rtl]
  local dpi=$1 variant=${2:-light} conf pid win x y w h
  local -a env=()
  case $variant in
    dark) env=(GTK_THEME=Adwaita:dark) ;;
    rtl) env=(LANG=he_IL.UTF-8 LANGUAGE=he) ;;
  esac
  conf=$(mktemp -d)
  # GTK on X takes the screen's font resolution from the XSETTINGS manager (package xsettingsd).
  printf 'Xft/DPI %d\n' $((dpi * 1024)) >"$conf/xsettingsd.conf"
  xsettingsd -c "$conf/xsettingsd.conf" >/dev/null 2>&1 &
  local xs=$!
  sleep 0.5
  env "${env[@]}" "$build/tavrinex/tavrinex" &
  pid=$!
  win=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Tavrinex$' | head -n1)
  sleep 2
  import -window root "$out/ribbon-${variant}-${dpi}dpi-maximised.png"
  wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
  sleep 1
  xdotool windowmove "$win" 0 0
  sleep 0.5
  read -r x y w h < <(geometry "$win")
  import -window root -crop "$((w + 20))x$((h / 2))+0+0" "$out/ribbon-${variant}-${dpi}dpi-${w}.png"
  xdotool mousemove $((x + 18 * dpi / 96)) $((y + 15 * dpi / 96)) click 1
  sleep 1
  import -window root -crop "$((w + 20))x$((h / 2))+0+0" "$out/ribbon-${variant}-${dpi}dpi-${w}-menu.png"
  xdotool key Escape
  sleep 0.5
  xdotool mousemove $((x + 95 * dpi / 96)) $((y + 42 * dpi / 96)) click 1
  sleep 0.5
  import -window root -crop "$((w + 20))x$((h / 2))+0+0" "$out/ribbon-${variant}-${dpi}dpi-${w}-dalsi.png"
  xdotool mousemove $((x + 40 * dpi / 96)) $((y + 42 * dpi / 96)) click 1
  sleep 0.5
  xdotool windowsize "$win" $((w - 1279 + 600)) "$h"
  sleep 1
  read -r x y w h < <(geometry "$win")
  import -window root -crop "$((w + 20))x$((h / 2))+0+0" "$out/ribbon-${variant}-${dpi}dpi-${w}.png"
  # Narrow enough that "Navigace" collapses.
  xdotool windowsize "$win" $((w - 600 + 420)) "$h"
  sleep 1
  read -r x y w h < <(geometry "$win")
  import -window root -crop "$((w + 20))x$((h / 2))+0+0" "$out/ribbon-${variant}-${dpi}dpi-${w}.png"
  # The collapsed group at the right end of the first page.
  xdotool mousemove $((x + w * 3 / 4)) $((y + 100 * dpi / 96)) click 1
  sleep 1
  import -window root -crop "$((w + 200))x$((h / 2))+0+0" "$out/ribbon-${variant}-${dpi}dpi-${w}-collapsed.png"
  xdotool key Escape
  kill "$pid" "$xs"
  wait "$pid" || true
  rm -rf "$conf"
}

for variant in light dark rtl; do
  shots 96 $variant
  shots 120 $variant
done
ls "$out"/ribbon-*.png
