#!/usr/bin/env bash
# The installed program, started through its link in bin/ from an unrelated working directory,
# opens the start page that lies beside the program file, in a directory whose name holds a
# blank, a number sign and Czech letters. The install manifest lists everything installed, the
# links in bin/ included, and the uninstall target leaves nothing behind, also for a staged
# install (DESTDIR) with an absolute bin directory.
source "$(dirname "$0")/tavrinex_lib.bash"

prefix="$work/Moje programy #1 čeština"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install failed"
[ -x "$prefix/bin/tavrinex" ] || fail "no $prefix/bin/tavrinex"
[ -f "$prefix/lib/tavrinex/index.html" ] || fail "no installed start page"

beacon_start
# The start page tells the beacon when it has loaded; a decoy waits in the working directory.
beacon_page start >"$prefix/lib/tavrinex/index.html"
mkdir -p "$work/elsewhere"
beacon_page decoy >"$work/elsewhere/index.html"

cd "$work/elsewhere"
start_to_start_page "$prefix/bin/tavrinex"
sleep 1
! beacon_seen decoy || fail "the page in the working directory was opened"
[ "$(windows_of "$pid")" = "Tavrinex" ] || fail "unexpected windows: $(windows_of "$pid" | tr '\n' '|')"
wmctrl -i -c "$win"
wait_exit "$pid" 15
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "installed program opened its own start page"

# no_files DIR: fails if any file or link is left under DIR.
no_files() {
  local left
  left=$(find "$1" -mindepth 1 \( -type f -o -type l \) | sed "s|^$1/||")
  [ -z "$left" ] || fail "left behind under $1: $(echo "$left" | tr '\n' ' ')"
}

manifest="$build/install_manifest.txt"
for p in tavrinex linkpanel; do
  grep -qxF "$prefix/bin/$p" "$manifest" || fail "bin/$p is not in the install manifest"
  case $(readlink "$prefix/bin/$p") in /*) fail "bin/$p is an absolute link" ;; esac
done
grep -qxF "$prefix/share/metainfo/example.velkor.Tavrinex.metainfo.xml" "$manifest" ||
  fail "no metainfo for tavrinex installed"
cmake --build "$build" --target uninstall >/dev/null || fail "uninstall failed"
no_files "$prefix"
[ ! -e "$prefix/lib/tavrinex" ] && [ ! -e "$prefix/lib/linkpanel" ] || fail "program directories left behind"
echo "uninstall removed everything"

# A staged install with an absolute bin directory outside the prefix: a second configure of the
# same sources takes the programs already built, so nothing is compiled again.
staged="$work/staged"
cmake -S "$(dirname "$0")/../.." -B "$staged" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=/opt/velkor/bin >"$work/staged.log" 2>&1 || { cat "$work/staged.log"; fail "configure failed"; }
mkdir -p "$staged/tavrinex" "$staged/linkpanel"
cp "$build/tavrinex/tavrinex" "$staged/tavrinex/"
cp "$build/linkpanel/linkpanel" "$staged/linkpanel/"
root="$work/root"
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$staged/CMakeCache.txt")  # multiarch under /usr
DESTDIR="$root" cmake --install "$staged" >/dev/null || fail "staged install failed"
for p in tavrinex linkpanel; do
  link="$root/opt/velkor/bin/$p"
  [ -L "$link" ] || fail "no link $link"
  [ "$(readlink -f "$link")" = "$(readlink -f "$root/usr/$libdir/$p/$p")" ] ||
    fail "$link points to $(readlink "$link"), not to the installed program"
  grep -qxF "/opt/velkor/bin/$p" "$staged/install_manifest.txt" || fail "/opt/velkor/bin/$p is not in the install manifest"
done
[ -z "$(ls -A "$root/usr/bin" 2>/dev/null)" ] || fail "links landed in /usr/bin too"
DESTDIR="$root" cmake --build "$staged" --target uninstall >/dev/null || fail "staged uninstall failed"
no_files "$root"
echo "staged install with an absolute bin directory linked and uninstalled cleanly"
