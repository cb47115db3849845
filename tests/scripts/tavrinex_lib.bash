# Helpers for the scripted checks of the real program on the test display (sourced, not run).
# Needs DISPLAY with an EWMH window manager (openbox), wmctrl, xdotool, xprop and xwininfo.
set -euo pipefail

build=${1:?build directory}
prog="$build/tavrinex/tavrinex"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# start_bg CMD...: starts a command in the background; its pid is in $started.
start_bg() {
  "$@" &
  started=$!
  pids+=("$started")
}

# window_of PID [TITLE] [SECONDS]: prints the id of the first top-level window of that process
# (with that exact title, if given), waiting for it to be mapped.
window_of() {
  local pid=$1 title=${2:-} limit=${3:-30} id
  for _ in $(seq $((limit * 10))); do
    id=$(wmctrl -lp 2>/dev/null | awk -v p="$pid" -v t="$title" '
      $3 == p { name = $0; for (i = 0; i < 4; i++) sub(/^[^ ]+ +/, "", name); if (t == "" || name == t) { print $1; exit } }')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
      echo "$id"; return 0
    fi
    sleep 0.1
  done
  return 1
}

# windows_of PID: the titles of all its top-level windows, one a line.
windows_of() {
  wmctrl -lp 2>/dev/null | awk -v p="$1" '$3 == p { name = $0; for (i = 0; i < 4; i++) sub(/^[^ ]+ +/, "", name); print name }'
}

# wait_exit PID SECONDS: waits for the process to end and sets $exit_code; fails on timeout.
# (Not in a subshell: only this shell can collect its child's status.)
wait_exit() {
  local pid=$1 limit=$2
  for _ in $(seq $((limit * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_code=0
      wait "$pid" || exit_code=$?
      return 0
    fi
    sleep 0.1
  done
  fail "process $pid still running after ${limit}s"
}

is_maximized() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

wait_until() {  # wait_until SECONDS CMD...
  local limit=$1; shift
  for _ in $(seq $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# geometry ID: "x y width height" of the client area in root coordinates.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# frame_extents ID: "left right top bottom" of the window manager's frame.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# workarea: "x y width height" of the current desktop's work area.
workarea() {
  xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'
}

# beacon_start: a local server that notes each path asked of it; sets $beacon_port and $beacon_log.
beacon_start() {
  beacon_log="$work/beacon.log"
  : >"$beacon_log"
  start_bg python3 "$here/tavrinex_beacon.py" "$work/beacon.port" "$beacon_log" 170
  wait_until 10 test -s "$work/beacon.port" || fail "beacon server did not start"
  beacon_port=$(cat "$work/beacon.port")
}

# beacon_page NAME: a page that asks the beacon for /NAME once it has loaded.
beacon_page() {
  cat <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>beacon</title></head>
<body onload="new Image().src = 'http://127.0.0.1:$beacon_port/$1'"><h1>$1</h1></body></html>
HTML
}

beacon_seen() { grep -q " /$1\$" "$beacon_log"; }

# start_to_start_page PROGRAM: starts it and waits for its window and its start page's beacon;
# sets pid and win.
start_to_start_page() {
  start_bg "$1"
  pid=$started
  win=$(window_of "$pid" Tavrinex) || fail "no main window"
  wait_until 30 beacon_seen start || fail "the start page did not load"
}

shot() {  # shot NAME: a screenshot for a person to look at, kept in the build tree
  mkdir -p "$build/screenshots"
  import -window root "$build/screenshots/$1.png" 2>/dev/null || true
}
