# Helpers for the scripted checks of the link panel on the test display (sourced, not run).
# Needs DISPLAY with an EWMH window manager (openbox), xdotool, xprop and xwininfo.
set -euo pipefail

build=${1:?build directory}
prog="$build/linkpanel/linkpanel"
work=$(mktemp -d)
pids=()

cleanup() {
  # A check that stopped with Space held down must not leave it down for the next one.
  xdotool keyup space 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# The hosts the program was built with.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
maker_home="http://$(cache_value MakerHomeHost)"
brindola="http://$(cache_value BrindolaHost)"
product_site="http://$(cache_value ProductSiteHost)"
orvessa="http://$(cache_value MakerHomeHost)/css"

wait_until() {  # wait_until SECONDS CMD...
  local limit=$1; shift
  for _ in $(seq $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A desktop of our own: XDG directories under $work, with or without a default web browser that
# notes "<number of arguments> <first argument>" of each start in $opened.
opened="$work/opened"
use_desktop() {  # use_desktop with-browser|no-browser
  export XDG_DATA_HOME="$work/$1/data" XDG_CONFIG_HOME="$work/$1/config"
  mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
  if [ "$1" = with-browser ]; then
    cat >"$work/browser.sh" <<SH
#!/bin/sh
printf '%s %s\n' "\$#" "\$1" >>"$opened"
SH
    chmod +x "$work/browser.sh"
    cat >"$XDG_DATA_HOME/applications/test-browser.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$work/browser.sh %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
DESKTOP
    printf '[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
  fi
  : >"$opened"
}

# start_panel: starts the program; sets $pid, $win and the banner's top left corner $bx $by.
start_panel() {
  "$prog" &
  pid=$!
  pids+=("$pid")
  win=$(panel_window "$pid") || fail "no window for process $pid"
  banner_origin "$win"
}

# panel_window PID: the id of the process's visible window titled "Velkor Software".
panel_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name '^Velkor Software$' 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# visible_windows PID: how many top-level windows of the process are on screen.
visible_windows() { xdotool search --all --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

# geometry ID: "x y width height" of the X window in root coordinates.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# The window draws its own frame: a border of equal width on three sides and the caption bar on
# top; the client area, the banner, is the rectangle at the bottom: 878 by 148 at 96 dpi, or
# banner_w by banner_h when a check sets them for another density.
banner_w=878 banner_h=148
banner_origin() {
  local x y w h border
  read -r x y w h < <(geometry "$1")
  border=$(((w - banner_w) / 2))
  [ $((w - banner_w)) -ge 0 ] && [ $((w - banner_w)) -le 20 ] || fail "window $w wide for a banner of $banner_w"
  bx=$((x + border))
  by=$((y + h - border - banner_h))
}

# click_at X Y [COUNT]: clicks the left button at banner coordinates, once the pointer is there
# (xdotool's own --sync can let the click go first on a busy machine).
click_at() {
  local x=$((bx + $1)) y=$((by + $2))
  xdotool mousemove "$x" "$y"
  wait_until 5 pointer_at "$x" "$y" || fail "the pointer did not get to $x,$y"
  sleep 0.05
  xdotool click --repeat "${3:-1}" --delay 80 1
}
pointer_at() { [ "$(xdotool getmouselocation --shell | head -2 | tr '\n' ' ')" = "X=$1 Y=$2 " ]; }

focus_panel() { xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true; wait_until 5 is_active "$win"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

keys() { xdotool key --clearmodifiers --delay 60 "$@"; }

opened_at_least() { [ "$(wc -l <"$opened")" -ge "$1" ]; }

# expect_opened WHAT ADDRESS...: exactly these addresses, each as one argument, reach the browser
# (in this order) and nothing more follows; then forgets them.
expect_opened() {
  local what=$1; shift
  local want="" a
  for a in "$@"; do want+="1 $a"$'\n'; done
  wait_until 10 opened_at_least $# || true
  sleep 0.6
  local got
  got=$(cat "$opened")
  [ "$got"$'\n' = "$want" ] || [ -z "$want" -a -z "$got" ] ||
    fail "$what: the browser got [$(tr '\n' '|' <"$opened")], expected [$(tr '\n' '|' <<<"$want")]"
  : >"$opened"
}

# wait_exit PID SECONDS: waits for the process to end and sets $exit_code.
wait_exit() {
  local p=$1 limit=$2
  for _ in $(seq $((limit * 10))); do
    if ! kill -0 "$p" 2>/dev/null; then
      exit_code=0
      wait "$p" || exit_code=$?
      return 0
    fi
    sleep 0.1
  done
  fail "process $p still running after ${limit}s"
}

shot() {  # shot NAME: a screenshot for a person to look at, kept in the build tree
  mkdir -p "$build/screenshots"
  import -window root "$build/screenshots/$1.png" 2>/dev/null || true
}

# A coordinate of the stored layout (made for 96 dpi) on a screen of $dpi: the panel scales each
# edge, so a rectangle's far edge is its scaled left plus width.
dpi=96
px() { echo $(($1 * dpi / 96)); }

# check_click_areas: each button takes exactly the pixels of its drawn rectangle, edges and corners
# included, and the pixel just outside each edge belongs to the banner. Needs a browser.
check_click_areas() {
  local entry left address l r t b mx my p n
  for entry in "264 $maker_home" "399 $brindola" "534 $product_site" "669 $orvessa"; do
    read -r left address <<<"$entry"
    l=$(px "$left") r=$(($(px $((left + 129))) - 1)) t=$(px 115) b=$(($(px 140) - 1))
    mx=$(((l + r) / 2)) my=$(((t + b) / 2))
    # Neighbouring points lie far apart: no two clicks make a double click.
    n=0
    for p in "$l $t" "$r $b" "$mx $t" "$l $b" "$r $t" "$l $my" "$mx $b" "$r $my"; do
      # shellcheck disable=SC2086
      click_at $p; n=$((n + 1))
    done
    expect_opened "the edge pixels of the button at $l,$t to $r,$b" $(for _ in $(seq $n); do echo "$address"; done)
    n=0
    for p in "$((l - 1)) $my" "$((r + 1)) $my" "$mx $((t - 1))" "$((l - 1)) $((t - 1))" "$mx $((b + 1))" "$((r + 1)) $((b + 1))"; do
      # shellcheck disable=SC2086
      click_at $p; n=$((n + 1))
    done
    expect_opened "the pixels around the button at $l,$t to $r,$b" $(for _ in $(seq $n); do echo "$maker_home"; done)
  done
}
