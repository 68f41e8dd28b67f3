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

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program=$1 seconds=$2; shift 2
source "$CPU_LIB"
xserver=$XVFB_PID
x0=$(cpu_ticks "$xserver")
"$program" --seconds "$seconds" "$@" >"$OUT" & pid=$!
p_last=0
while kill -0 "$pid" 2>/dev/null; do p_last=$(cpu_ticks "$pid" 2>/dev/null || echo "$p_last"); sleep 0.2; done
wait "$pid"
x1=$(cpu_ticks "$xserver")
printf 'program_cpu=%s%% xserver_cpu=%s%% ' "$(cpu_percent "$p_last" "$seconds")" \
    "$(cpu_percent $((x1 - x0)) "$seconds")"
cat "$OUT"
INNER

run() {
    local label=$1; shift
    printf '%-14s ' "$label"
    OUT=$(mktemp) CPU_LIB=$PWD/bench/lib/cpu.sh \
        scripts/with-xvfb.sh bash "$inner" "$program" "$seconds" "$@"
}
run "empty window" --empty
run "speed 6" --speed 6
run "speed 16" --speed 16
