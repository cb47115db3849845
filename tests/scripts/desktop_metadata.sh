#!/usr/bin/env bash
# Desktop entries and AppStream metainfo: both validators pass without a remark, and each
# program's metainfo carries the id of its desktop entry and launches it.
set -uo pipefail
data=$(cd "$(dirname "$0")/../../data" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for desktop in "$data"/desktop/*.desktop; do
  id=$(basename "$desktop" .desktop)
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refused $id.desktop"
  [ -z "$out" ] || fail "desktop-file-validate on $id.desktop: $out"

  meta="$data/metainfo/$id.metainfo.xml"
  [ -f "$meta" ] || { fail "no metainfo for $id"; continue; }
  out=$(appstreamcli validate --no-net "$meta" 2>&1) || fail "appstreamcli refused $id.metainfo.xml: $out"
  grep -q "<id>$id</id>" "$meta" || fail "$id.metainfo.xml does not carry the id $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    fail "$id.metainfo.xml does not launch $id.desktop"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  grep -q "<binary>$exec_name</binary>" "$meta" || fail "$id.metainfo.xml does not provide the binary $exec_name"
  echo "ok: $id"
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
