#!/usr/bin/env bash
# A web view that cannot be created at start-up: the last-resort box, never the main window, and
# after OK the process ends with exit code 1. The box is a dialog window with a caption and close
# box alone, and nothing is written to stderr. The same holds when the error is the toolkit's own.
source "$(dirname "$0")/tavrinex_lib.bash"

# last_resort TEXT [ENV...]: runs the program that cannot create its web view, checks its box
# (title, kind of window, no frame of the window manager's) and answers it.
last_resort() {
  local text=$1; shift
  env "$@" "$build/tests/tavrinex_no_browser" 2>"$work/stderr" &
  started=$!
  pids+=("$started")
  local pid=$started box
  box=$(window_of "$pid" "Tavrinex 2.1") || fail "no last-resort box"
  sleep 1
  [ "$(windows_of "$pid")" = "Tavrinex 2.1" ] || fail "windows besides the box: $(windows_of "$pid" | tr '\n' '|')"
  xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG$' ||
    fail "not a dialog window: $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
  # The box draws its caption bar with the close box alone: the window manager adds no frame
  # with buttons of its own.
  [ "$(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/.*= //')" = "0, 0, 0, 0" ] ||
    fail "the window manager framed the box: $(xprop -id "$box" _NET_FRAME_EXTENTS)"
  shot "tavrinex-last-resort${1:+-glib}"
  xdotool windowactivate --sync "$box"
  xdotool key --clearmodifiers Return
  wait_exit "$pid" 15
  [ "$exit_code" -eq 1 ] || fail "exit code $exit_code, not 1"
  [ ! -s "$work/stderr" ] || fail "stderr: $(cat "$work/stderr")"
  note "$text: box, then exit code 1"
}

last_resort "our error class"
last_resort "the toolkit's error" TAVRINEX_TEST_GLIB_ERROR=1
echo "last resort: a dialog box, then exit code 1"
