#!/usr/bin/env bash
# The show beside its peers: runs the show (release build, default speed, in its window) and
# the fireworks programs pyro and fireworkx (in windows of the scene's size) one after another
# in one virtual X server, and prints each one's CPU (program + X server, over the same number
# of seconds) and the show's ratios to them. Then runs the show full screen on virtual screens
# of 1920 x 1080 and 3840 x 2160 and prints its cost relative to the window. Installs the
# peers from Debian when they are missing. Figures are only as quiet as the machine is.
#   bench/peers.sh [SECONDS]        (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
warmup=3
peers_dir=/usr/libexec/xscreensaver
peer_geometry=605x386

# ---- inside one virtual X server: measure each command given as "LABEL|COMMAND ARGS..."
if [ "${1:-}" = --inside ]; then
    seconds=$2 warmup=$3; shift 3
    source bench/lib/cpu.sh
    for entry in "$@"; do
        label=${entry%%|*}
        read -r -a command <<<"${entry#*|}"
        echo "$label $(cpu_while_running "$seconds" "$warmup" "${command[@]}")"
    done
    exit 0
fi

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

# Prints "LABEL PROGRAM% XSERVER%" lines for the entries, all in one X server of SCREEN.
measure() {
    local screen=$1; shift
    XVFB_SCREEN=$screen scripts/with-xvfb.sh "$0" --inside "$seconds" "$warmup" "$@"
}

total() { awk -v p="$1" -v x="$2" 'BEGIN { printf "%.2f", p + x }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

scripts/install-deps.sh
cmake --build --preset release --target oskeva >/dev/null 2>&1 || scripts/build.sh release >/dev/null
# Relative to the project's root, where the measuring side runs too: no spaces to split on.
show=build/release/oskeva
install_peers

echo "CPU over ${seconds} s after ${warmup} s of warm-up, % of one core" \
     "(load average at start: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-24s %9s %9s %9s\n' "" program "X server" total
declare -A cost
while read -r label program xserver; do
    cost[$label]=$(total "$program" "$xserver")
    printf '%-24s %8s%% %8s%% %8s%%\n' "$label" "$program" "$xserver" "${cost[$label]}"
done < <(measure 1024x768x24 \
    "show|$show" \
    "pyro|$peers_dir/pyro -window -geometry $peer_geometry" \
    "fireworkx|$peers_dir/fireworkx -window -geometry $peer_geometry")
echo "show / pyro:      $(ratio "${cost[show]}" "${cost[pyro]}")"
echo "show / fireworkx: $(ratio "${cost[show]}" "${cost[fireworkx]}")"

if ! timeout 10 env QT_QPA_PLATFORM=offscreen "$show" --help </dev/null 2>/dev/null |
        grep -q -- --fullscreen; then
    echo "full screen: skipped, this build of the show has no --fullscreen option yet"
    exit 0
fi
for screen in 1920x1080 3840x2160; do
    read -r _ program xserver < <(measure "${screen}x24" "full|$show --fullscreen")
    full=$(total "$program" "$xserver")
    printf '%-24s %8s%% %8s%% %8s%%   %s x the window\n' "full screen $screen" "$program" \
        "$xserver" "$full" "$(ratio "$full" "${cost[show]}")"
done
