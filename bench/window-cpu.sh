#!/usr/bin/env bash
# What the show costs in a real window: runs the release build under Xvfb (1024 x 768 x 24)
# for SECONDS at the default speed and at speed 16, and reports the CPU used by the program
# and by the X server (from /proc), the frames presented per second, the time to the first
# frame and peak memory, beside an empty Qt window started the same way.
#   bench/window-cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/build.sh release >/dev/null
program=build/release/bench/oskeva_measured
# Qt warns on stderr without a runtime directory; give it one so the report stays clean.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
tick=$(getconf CLK_TCK)

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program=$1 seconds=$2 tick=$3; shift 3
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
xserver=$XVFB_PID
x0=$(cpu "$xserver")
"$program" --seconds "$seconds" "$@" >"$OUT" & pid=$!
p_last=0
while kill -0 "$pid" 2>/dev/null; do p_last=$(cpu "$pid" 2>/dev/null || echo "$p_last"); sleep 0.2; done
wait "$pid"
x1=$(cpu "$xserver")
awk -v p="$p_last" -v x="$((x1 - x0))" -v s="$seconds" -v t="$tick" \
    'BEGIN { printf "program_cpu=%.2f%% xserver_cpu=%.2f%% ", 100*p/t/s, 100*x/t/s }'
cat "$OUT"
INNER

run() {
    local label=$1; shift
    printf '%-14s ' "$label"
    OUT=$(mktemp) scripts/with-xvfb.sh bash "$inner" "$program" "$seconds" "$tick" "$@"
}
run "empty window" --empty
run "speed 6" --speed 6
run "speed 16" --speed 16
