#!/usr/bin/env bash
# The page's weight, gzip -9, as the benchmarks and the docs give it: the first load is what
# the service worker keeps (scripts/web-offline.sh --list) and the worker itself. The link
# preview's picture is fetched by messengers, never by the page; the video's modules come
# only when a video is saved, and --on-demand weighs them, each.
#   bench/lib/page-weight.sh [--on-demand] DIR      (DIR: the built page)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" = --on-demand ]; then on_demand=1; shift; else on_demand=0; fi
dir=${1:?the built page\'s directory}

mapfile -t first_load < <("$here/scripts/web-offline.sh" --list "$dir")
first_load+=(sw.js)
weigh() { printf '  %-28s %7d bytes\n' "$1" "$(gzip -9 -c "$dir/$1" | wc -c)"; }

if [ "$on_demand" = 1 ]; then
    for module in "$dir"/*.js; do
        name=${module##*/}
        [[ " ${first_load[*]} " == *" $name "* ]] || weigh "$name"
    done
    exit 0
fi
total=0
for name in "${first_load[@]}"; do
    line=$(weigh "$name")
    echo "$line"
    total=$((total + $(awk '{print $2}' <<<"$line")))
done
printf '  %-28s %7d bytes (%d KB)\n' 'first load' "$total" $((total / 1024))
