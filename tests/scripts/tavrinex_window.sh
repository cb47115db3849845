#!/usr/bin/env bash
# The main window: caption, maximised at start, restored to the stored client size at the centre of
# the work area; a missing start page brings no message of ours.
source "$(dirname "$0")/tavrinex_lib.bash"

# Started from another working directory: it plays no part.
cd /
start_bg "$prog"
pid=$started
win=$(window_of "$pid" Tavrinex) || fail "no main window"
wait_until 10 is_maximized "$win" || fail "the window does not open maximised"
xprop -id "$win" _NET_WM_NAME | grep -q '= "Tavrinex"$' || fail "caption: $(xprop -id "$win" _NET_WM_NAME)"
sleep 2
[ "$(windows_of "$pid")" = "Tavrinex" ] || fail "unexpected windows: $(windows_of "$pid" | tr '\n' '|')"
shot tavrinex-maximised

read -r ax ay aw ah < <(workarea)
read -r fl fr ft fb < <(frame_extents "$win")
read -r x y w h < <(geometry "$win")
[ $((fl + w + fr)) -eq "$aw" ] && [ $((ft + h + fb)) -eq "$ah" ] ||
  fail "maximised window ${w}x${h} (frame $fl $fr $ft $fb) does not fill the work area ${aw}x${ah}"

# restore_and_check ID: un-maximises the window; its client area must be 1279 by 691 (the window
# tests measure it exactly), with any frame that the toolkit draws around it, and centred.
restore_and_check() {
  local win=$1 x y w h fl fr ft fb left right top bottom across down
  wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
  restored() {
    local w h
    ! is_maximized "$win" || return 1
    read -r _ _ w h < <(geometry "$win")
    [ $((w - 1279)) -eq $((h - 691)) ] && [ $((w - 1279)) -ge 0 ] && [ $((w - 1279)) -le 20 ] && [ $(((w - 1279) % 2)) -eq 0 ]
  }
  wait_until 10 restored || fail "restored window is $(geometry "$win"), not 1279 by 691 with an even frame"
  sleep 0.5
  read -r x y w h < <(geometry "$win")
  read -r fl fr ft fb < <(frame_extents "$win")
  left=$((x - fl - ax)); right=$((ax + aw - (x + w + fr)))
  top=$((y - ft - ay)); bottom=$((ay + ah - (y + h + fb)))
  note "restored: window ${w}x${h} at $x,$y; margins left $left right $right top $top bottom $bottom"
  across=$((left - right)); down=$((top - bottom))
  [ "${across#-}" -le 2 ] || fail "not centred across: $left vs $right"
  [ "${down#-}" -le 2 ] || fail "not centred down: $top vs $bottom"
}

restore_and_check "$win"
shot tavrinex-restored

wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
wait_until 10 is_maximized "$win" || fail "does not maximise again"

# A second start, while the first window is open, is placed the same way.
start_bg "$prog"
pid2=$started
win2=$(window_of "$pid2" Tavrinex) || fail "no second main window"
wait_until 10 is_maximized "$win2" || fail "the second window does not open maximised"
sleep 1
restore_and_check "$win2"
for w in "$win2" "$win"; do wmctrl -i -c "$w"; done
wait_exit "$pid2" 15
[ "$exit_code" -eq 0 ] || fail "second window: exit code $exit_code"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"

# The program alone, without its page set: the window opens, the engine shows its own page.
mkdir -p "$work/bez stránek"
cp "$prog" "$work/bez stránek/"
start_bg "$work/bez stránek/tavrinex"
pid=$started
win=$(window_of "$pid" Tavrinex) || fail "no main window without the page set"
wait_until 10 is_maximized "$win" || fail "not maximised without the page set"
sleep 3
[ "$(windows_of "$pid")" = "Tavrinex" ] || fail "a message appeared: $(windows_of "$pid" | tr '\n' '|')"
shot tavrinex-missing-start-page
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code without the page set"
echo "window checks passed"
