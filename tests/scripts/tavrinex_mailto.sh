#!/usr/bin/env bash
# A mailto: link clicked in a page goes to the desktop's default mail program, as one argument, and
# the page stays; a web link clicked beside it opens in the view and is never handed on.
source "$(dirname "$0")/tavrinex_lib.bash"

# A desktop of our own whose mail program notes "<number of arguments> <first argument>" of each start.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
opened="$work/opened"
: >"$opened"
cat >"$work/mail.sh" <<SH
#!/bin/sh
printf '%s %s\n' "\$#" "\$1" >>"$opened"
SH
chmod +x "$work/mail.sh"
cat >"$XDG_DATA_HOME/applications/test-mail.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Test mail
Exec=$work/mail.sh %u
MimeType=x-scheme-handler/mailto;x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/file;
NoDisplay=true
DESKTOP
printf '[Default Applications]\nx-scheme-handler/mailto=test-mail.desktop\nx-scheme-handler/http=test-mail.desktop\nx-scheme-handler/file=test-mail.desktop\n' \
  >"$XDG_CONFIG_HOME/mimeapps.list"

prefix="$work/inst"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install failed"
beacon_start
mail='mailto:?subject=Tip%20na%20program&body=Ahoj%2C%20zkus%20to'
# The start page: the mail link fills the upper half, a web link the lower half. A key typed in the
# page tells the beacon that the page is still on show.
cat >"$prefix/lib/tavrinex/index.html" <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>odkazy</title>
<style>html, body { margin: 0; height: 100%; } a { display: block; height: 50%; }</style></head>
<body onload="new Image().src = 'http://127.0.0.1:$beacon_port/start'">
<a id="mail" href="$mail">Napsat e-mail s doporučením</a>
<a id="web" href="http://127.0.0.1:$beacon_port/web">web</a>
<script>document.addEventListener('keydown', e => new Image().src = 'http://127.0.0.1:$beacon_port/key-' + e.key);</script>
</body></html>
HTML

start_to_start_page "$prefix/lib/tavrinex/tavrinex"
xdotool windowactivate --sync "$win"
read -r x y w h < <(geometry "$win")
# The page lies under the ribbon, 147 pixels high.
page_top=$((y + 147)); page_height=$((h - 147))

xdotool mousemove $((x + w / 2)) $((page_top + page_height / 4)) click 1
wait_until 20 test -s "$opened" || fail "the mail link reached no mail program"
[ "$(cat "$opened")" = "1 $mail" ] || fail "the mail program got: $(cat "$opened")"
xdotool key a
wait_until 10 beacon_seen key-a || fail "the page did not stay on show"

xdotool mousemove $((x + w / 2)) $((page_top + page_height * 3 / 4)) click 1
wait_until 20 beacon_seen web || fail "the web link did not open in the view"
sleep 1
[ "$(wc -l <"$opened")" -eq 1 ] || fail "a web address was handed on: $(cat "$opened")"
kill -0 "$pid" || fail "the program ended"
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "the mail link went to the mail program and the page stayed"
