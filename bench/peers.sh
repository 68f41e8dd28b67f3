#!/usr/bin/env bash
# The show beside its peers and its floor: runs the show (release build, default speed, in
# its window), the fireworks programs pyro and fireworkx (in windows of the scene's size) and
# the floor (bench/floor: only the presentation of the show's frames, 10 000 and 39 000
# changed pixels a frame) one after another in one virtual X server, ROUNDS times in turn,
# and prints the median of each one's CPU (program + X server) and the show's ratios. Then
# the same for the show full screen on virtual screens of 1920 x 1080 and 3840 x 2160 beside
# the floor at the same zoom. Installs the peers from Debian when they are missing. Figures
# are only as quiet as the machine is: compare within one run. "show-qt-path" is the show with
# its pixels painted and flushed by Qt, as on platforms without shared memory.
#   [ROUNDS=3] bench/peers.sh [SECONDS]        (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
rounds=${ROUNDS:-3}
warmup=3
peers_dir=/usr/libexec/xscreensaver
peer_geometry=605x386

install_peers() {
    [ -x "$peers_dir/pyro" ] && [ -x "$peers_dir/fireworkx" ] && return
    echo "Installing the peers (xscreensaver-data, xscreensaver-data-extra)"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        xscreensaver-data xscreensaver-data-extra >/dev/null
}

SECONDS_EACH=$seconds WARMUP=$warmup ROUNDS=$rounds
source bench/lib/measure.sh
install_peers

echo "CPU over ${seconds} s after ${warmup} s of warm-up, medians of ${rounds} rounds taken in" \
     "turn, % of one core (load average at start: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-30s %9s %9s %9s\n' "" program "X server" total
declare -A cost
while read -r label program xserver total; do
    cost[$label]=$total
    note=""
    [ "$label" != show ] && note="the show costs $(ratio "${cost[show]}" "$total") x this"
    row "$label" "$program" "$xserver" "$total" "$note"
done < <(measure 1024x768x24 \
    "show|$show" \
    "show-qt-path|env OSKEVA_PRESENT=qt $show" \
    "pyro|$peers_dir/pyro -window -geometry $peer_geometry" \
    "fireworkx|$peers_dir/fireworkx -window -geometry $peer_geometry" \
    "floor-10k|$floor --pixels 10000" \
    "floor-39k|$floor --pixels 39000")

# Full screen: the scene at the largest whole zoom that fits, beside the floor at that zoom.
for screen in 1920x1080:2 3840x2160:5; do
    size=${screen%%:*} zoom=${screen##*:}
    while read -r label program xserver total; do
        cost[$size-$label]=$total
        case $label in
        show) note="$(ratio "$total" "${cost[show]}") x the window" ;;
        *) note="the show costs $(ratio "${cost[$size-show]}" "$total") x this" ;;
        esac
        row "full $size $label" "$program" "$xserver" "$total" "$note"
    done < <(measure "${size}x24" \
        "show|$show --fullscreen" \
        "show-qt-path|env OSKEVA_PRESENT=qt $show --fullscreen" \
        "floor-10k|$floor --fullscreen --scale $zoom --pixels 10000" \
        "floor-39k|$floor --fullscreen --scale $zoom --pixels 39000")
done
