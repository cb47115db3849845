#!/usr/bin/env bash
# Key tips take no key of the window manager's: Alt+F4 still closes the main window, with key-tip
# mode on, after it, and after the application menu opened by Alt+A has been closed with Esc.
source "$(dirname "$0")/tavrinex_lib.bash"

before_close() {
  case $1 in
    key-tip-mode) xdotool key alt ;;
    key-tip-mode-left) xdotool key alt; sleep 0.3; xdotool key Escape ;;
    application-menu-closed) xdotool key alt+a; sleep 0.5; xdotool key Escape ;;
  esac
}

for when in key-tip-mode key-tip-mode-left application-menu-closed; do
  note "Alt+F4 with $when"
  start_bg "$prog"
  pid=$started
  win=$(window_of "$pid" Tavrinex) || fail "$when: no main window"
  wait_until 10 is_maximized "$win" || fail "$when: window not maximised"
  sleep 0.5
  xdotool windowactivate --sync "$win"
  sleep 0.3
  before_close "$when"
  sleep 0.5
  xdotool key --clearmodifiers alt+F4
  wait_exit "$pid" 15
  [ "$exit_code" -eq 0 ] || fail "$when: exit code $exit_code"
done
echo "Alt+F4 closes the window in every case"
