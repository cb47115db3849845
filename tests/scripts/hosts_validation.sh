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
    cmake -S "$src" -B "$dir" -DBUILD_TESTING=OFF "$@" >"$dir.log" 2>&1
}

# setting | bad value | what the message must also say
cases=(
    "HelpShopHost||empty"
    "MakerHomeHost|www.velkor.example/help|/"
    "TipsHost|tipy velkor.example|blank"
    "ProductOnlineHost|http://online.tavrinex.example|http://"
    "OrvessaHost|https://orvessa.example|https://"
    "OrvessaHost| orvessa.example|blank"
    "TipsHost|tipy.velkor.example:0|1 to 65535"
    "TipsHost|tipy.velkor.example:65536|1 to 65535"
    "TipsHost|tipy.velkor.example:99999|1 to 65535"
    "TipsHost|tipy.velkor.example:|1 to 65535"
    "TipsHost|:8080|no host name"
    "MakerHomeHost|999.999.999.999|0 to 255"
    "MakerHomeHost|192.168.1|four numbers"
    "MakerHomeHost|www..velkor.example|empty label"
    "MakerHomeHost|www.velkor.example.|empty label"
    "MakerHomeHost|www.-velkor.example|'-velkor'"
    "MakerHomeHost|www.velkor-.example|'velkor-'"
    "MakerHomeHost|www.velkor_cz.example|'velkor_cz'"
    "HelpShopHost|$(printf 'a%.0s' {1..64}).velkor.example|1 to 63"
    "ProductOnlineHost|::1|brackets"
    "ProductOnlineHost|[::1::2]|IPv6"
    "ProductOnlineHost|[12345::1]|IPv6"
    "ProductOnlineHost|[1:2:3:4:5:6:7]|IPv6"
    "ProductOnlineHost|[::ffff:10.0.0.256]|IPv6"
    "ProductOnlineHost|[::1]:65536|1 to 65535"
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
    if ! tr -s ' \n' '  ' <"$dir.log" | grep -qF -- "$hint"; then  # CMake wraps its messages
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

# Good values, ports from 1 to 65535, addresses and 63-letter labels included, reach the program unchanged.
label63=$(printf 'a%.0s' {1..63})
dir="$work/good"
if configure "$dir" -DHelpShopHost=pomoc.velkor.example -DTipsHost=tipy.velkor.example:8080 \
    -DOrvessaHost=Orvessa-CSS.example -DMakerHomeHost=192.168.0.255:65535 -DProductOnlineHost="[::1]:1" \
    -DBrindolaHost="$label63.example" -DProductSiteHost="[fe80::a:b]"; then
    hosts="$dir/src/tavrinex/Hosts.h"
    for want in '#define HelpShopHost "pomoc.velkor.example"' '#define TipsHost "tipy.velkor.example:8080"' \
        '#define OrvessaHost "Orvessa-CSS.example"' '#define MakerHomeHost "192.168.0.255:65535"' \
        '#define ProductOnlineHost "[::1]:1"'; do
        if ! grep -qxF "$want" "$hosts"; then
            echo "FAIL: Hosts.h lacks: $want"
            sed 's/^/    /' "$hosts"
            failures=$((failures + 1))
        fi
    done
    for want in "#define BrindolaHost \"$label63.example\"" '#define ProductSiteHost "[fe80::a:b]"'; do
        if ! grep -qxF "$want" "$dir/src/linkpanel/Hosts.h"; then
            echo "FAIL: linkpanel's Hosts.h lacks: $want"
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
