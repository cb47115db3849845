#!/usr/bin/env bash
# The host settings of the maker's addresses: a value that is no bare host name stops the configure
# step with a message naming the setting; a good value passes into the generated Hosts.h.
# Configure only, nothing is built.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

configure() {  # configure <dir> <cmake -D arguments...>; output in <dir>.log
    local dir=$1
    shift
    cmake -S "$src" -B "$dir" -DTAVRINEX_BUILD_TESTS=OFF "$@" >"$dir.log" 2>&1
}

# setting | bad value | what the message must also say
cases=(
    "HelpShopHost||empty"
    "MakerHomeHost|www.velkor.example/help|/"
    "TipsHost|tipy velkor.example|blank"
    "ProductOnlineHost|http://online.tavrinex.example|http://"
    "OrvessaHost|https://orvessa.example|https://"
    "OrvessaHost| orvessa.example|blank"
)
n=0
for c in "${cases[@]}"; do
    IFS='|' read -r var value hint <<<"$c"
    n=$((n + 1))
    dir="$work/bad$n"
    if configure "$dir" "-D$var=$value"; then
        echo "FAIL: $var='$value' was accepted"
        failures=$((failures + 1))
        continue
    fi
    if ! grep -q "CMake Error" "$dir.log" || ! grep -q "$var" "$dir.log"; then
        echo "FAIL: $var='$value' failed without a message naming $var:"
        sed 's/^/    /' "$dir.log"
        failures=$((failures + 1))
        continue
    fi
    if ! grep -qF -- "$hint" "$dir.log"; then
        echo "FAIL: the message for $var='$value' does not say '$hint':"
        sed 's/^/    /' "$dir.log"
        failures=$((failures + 1))
    fi
    if [ -e "$dir/src/tavrinex/Hosts.h" ]; then
        echo "FAIL: $var='$value' still produced Hosts.h"
        failures=$((failures + 1))
    fi
    echo "ok: $var='$value' refused"
done

# Good values, a port included, reach the program unchanged.
dir="$work/good"
if configure "$dir" -DHelpShopHost=pomoc.velkor.example -DTipsHost=tipy.velkor.example:8080 \
    -DOrvessaHost=Orvessa-CSS.example; then
    hosts="$dir/src/tavrinex/Hosts.h"
    for want in '#define HelpShopHost "pomoc.velkor.example"' '#define TipsHost "tipy.velkor.example:8080"' \
        '#define OrvessaHost "Orvessa-CSS.example"'; do
        if ! grep -qxF "$want" "$hosts"; then
            echo "FAIL: Hosts.h lacks: $want"
            sed 's/^/    /' "$hosts"
            failures=$((failures + 1))
        fi
    done
    echo "ok: good values accepted"
else
    echo "FAIL: good host values were refused:"
    sed 's/^/    /' "$dir.log"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
