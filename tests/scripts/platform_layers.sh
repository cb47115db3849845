#!/usr/bin/env bash
# The platform's component folders are layered one way: a file includes headers from its own
# folder or from folders below it, never from one above, and never from the programs.
# Header-only includes slip past the compiler when only a higher folder compiles them, so
# every file is read here. Nothing is built.
set -uo pipefail
platform=$(cd "$(dirname "$0")/../../src/platform" && pwd)
order=(forms web actions ribbon tips)   # from the bottom; as linked in src/platform/CMakeLists.txt
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

declare -A rank home
for i in "${!order[@]}"; do
  rank[${order[$i]}]=$i
done

for entry in "$platform"/*; do
  name=$(basename "$entry")
  if [ -d "$entry" ]; then
    [ -n "${rank[$name]+x}" ] || fail "src/platform/$name/ is no component folder (${order[*]})"
  elif [ "$name" != CMakeLists.txt ] && [ "$name" != README.md ]; then
    fail "src/platform/$name lies outside the component folders"
  fi
done

# Includes are bare names, so a header's name says where it lives.
for folder in "${order[@]}"; do
  for header in "$platform/$folder"/*.h; do
    [ -e "$header" ] || continue
    name=$(basename "$header")
    if [ -n "${home[$name]+x}" ]; then
      fail "$name lies in both ${home[$name]}/ and $folder/"
    fi
    home[$name]=$folder
  done
done

for folder in "${order[@]}"; do
  for file in "$platform/$folder"/*; do
    if [ -d "$file" ]; then
      fail "$folder/$(basename "$file")/: a component folder holds no folders"
      continue
    fi
    while IFS= read -r included; do
      name=$(basename "$included")
      target=${home[$name]:-}
      if [ -z "$target" ]; then
        fail "$folder/$(basename "$file") includes \"$included\", which is no platform header"
      elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
        fail "$folder/$(basename "$file") includes \"$included\" from $target/, which lies above $folder/"
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done

[ "${#home[@]}" -gt 0 ] || fail "no headers found under $platform"
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "platform layers: ${order[*]}, no include runs upward"
