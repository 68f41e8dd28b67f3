#!/usr/bin/env bash
# Who should scale a whole-factor full screen: the show full screen at x2, x3, x4 and x5 with the
# zoom done by our scaler and by the X server (Render), beside the floor at that zoom, in one
# virtual X server per screen, ROUNDS times in turn; medians of program + X server CPU.
# Our scaler zooms by default because of this (see show/desktop/present/present_zoom.h).
#   [ROUNDS=3] [ZOOMS="1920x1080:2 ..."] bench/zoom.sh [SECONDS]        (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20} WARMUP=3 ROUNDS=${ROUNDS:-3}
source bench/lib/measure.sh

echo "CPU over ${SECONDS_EACH} s after ${WARMUP} s of warm-up, medians of ${ROUNDS} rounds" \
     "taken in turn, % of one core (load average at start: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-30s %9s %9s %9s\n' "" program "X server" total
for screen in ${ZOOMS:-1920x1080:2 1920x1200:3 2560x1600:4 3840x2160:5}; do
    size=${screen%%:*} zoom=${screen##*:}
    declare -A cost=()
    while read -r label program xserver total; do
        cost[$label]=$total
        case $label in
        server) note="$(ratio "$total" "${cost[ours]}") x ours" ;;
        floor-10k)
            note="ours $(ratio "${cost[ours]}" "$total") x this,"
            note+=" the server's $(ratio "${cost[server]}" "$total") x" ;;
        *) note="" ;;
        esac
        row "x$zoom $size $label" "$program" "$xserver" "$total" "$note"
    done < <(measure "${size}x24" \
        "ours|env OSKEVA_ZOOM=ours $show --fullscreen" \
        "server|env OSKEVA_ZOOM=server $show --fullscreen" \
        "floor-10k|$floor --fullscreen --scale $zoom --pixels 10000")
done
