#!/usr/bin/env bash
# The banner and each button hand their address to the desktop's default browser, through the real
# desktop path, once per click; the keyboard moves and clicks as a dialog's buttons do.
source "$(dirname "$0")/linkpanel_lib.bash"
use_desktop with-browser

start_panel
focus_panel || fail "the panel did not get the focus"
note "Enter right after start clicks the first button"
keys Return
expect_opened "Enter at start" "$maker_home"

note "a click on each button opens its address alone"
# Button centres in banner coordinates: 129 by 25 at x 264, 399, 534, 669, y 115.
click_at 328 127; expect_opened "Velkor Software" "$maker_home"
click_at 463 127; expect_opened "Brindola" "$brindola"
click_at 598 127; expect_opened "Tavrinex" "$product_site"
click_at 733 127; expect_opened "Orvessa" "$orvessa"
click_at 463 127 3; expect_opened "three clicks on Brindola" "$brindola" "$brindola" "$brindola"

note "the banner outside the buttons opens the maker's home"
click_at 60 60; expect_opened "the logo" "$maker_home"
click_at 396 127; expect_opened "the strip between two buttons" "$maker_home"
click_at 840 20; expect_opened "the top right corner" "$maker_home"
click_at 2 146; expect_opened "the bottom left corner" "$maker_home"
click_at 500 60 2; expect_opened "a double click" "$maker_home"
keys Return; expect_opened "Enter after the banner clicks: the focus stayed on Brindola" "$brindola"

note "keys"
focus_panel
click_at 733 127; expect_opened "Orvessa before the keys" "$orvessa"   # the focus is on Button4 now
keys Tab Return; expect_opened "Tab on the last button wraps to the first" "$maker_home"
keys shift+Tab Return; expect_opened "Shift+Tab on the first wraps to the last" "$orvessa"
keys Right Return; expect_opened "Right wraps" "$maker_home"
keys Left Return; expect_opened "Left wraps" "$orvessa"
keys Down Down Return; expect_opened "Down" "$brindola"
keys Up Up Return; expect_opened "Up wraps" "$orvessa"
keys Tab Tab Tab space; expect_opened "Space" "$product_site"
keys shift+Tab shift+Tab KP_Enter; expect_opened "keypad Enter" "$maker_home"
keys Escape a z 1 0 F1; expect_opened "Escape, letters, digits and F1"

note "Space held down clicks once, when it is released"
keys Tab   # from Velkor Software to Brindola
xdotool keydown space
# Held well past the key's auto-repeat: nothing may open while it is down.
wait_until 2 opened_at_least 1 && fail "a held Space clicked before its release: [$(tr '\n' '|' <"$opened")]"
xdotool keyup space
expect_opened "Space held for 2 s" "$brindola"
keys space space; expect_opened "two presses of Space" "$brindola" "$brindola"
xdotool keydown space
keys Tab   # the focus leaves while Space is down: the press is taken back
xdotool keyup space
expect_opened "Space released after the focus moved on"
keys Return; expect_opened "Enter on the button that got the focus" "$product_site"
kill -0 "$pid" 2>/dev/null || fail "the panel closed on Escape"
[ "$(visible_windows "$pid")" -eq 1 ] || fail "the panel shows another window"
note "each button's click area is its drawn rectangle, the banner takes the rest"
check_click_areas
shot linkpanel-after-clicks

keys alt+F4
wait_exit "$pid" 10
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after Alt+F4"
echo "every click and key opened just its address"
