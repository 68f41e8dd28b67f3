#!/usr/bin/env bash
# How often a program wakes up: runs it in a virtual X server (the show by default, in its
# window at the default speed), lets it settle, then counts for SECONDS the context switches
# of each of its threads from /proc (every sleep that ends is a voluntary switch, so these
# are its wake-ups), and after that the system calls it makes, by strace -c -f.
#   bench/wakeups.sh [SECONDS] [COMMAND ARGS...]      (default: 10 s, build/release/oskeva)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
warmup=3

if [ "${1:-}" = --inside ]; then
    seconds=$2; shift 2
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$warmup"
    # "THREAD-ID NAME VOLUNTARY INVOLUNTARY" for every thread of the program.
    switches() {
        for task in /proc/"$pid"/task/*; do
            awk -v t="${task##*/}" -v n="$(cat "$task/comm" | tr ' ' _)" \
                '/^voluntary_ctxt_switches/ {v = $2} /^nonvoluntary_ctxt_switches/ {i = $2}
                 END {print t, n, v, i}' "$task/status" 2>/dev/null || true
        done
    }
    before=$(switches)
    sleep "$seconds"
    after=$(switches)
    echo "a second, by thread, over $seconds s: wake-ups (voluntary context switches), and" \
         "preemptions (involuntary: the machine's load, not the program's)"
    join <(sort <<<"$before") <(sort <<<"$after") |
        awk -v s="$seconds" '{w = ($6 - $3) / s; p = ($7 - $4) / s; tw += w; tp += p
                              printf "  %-16s %8.1f %8.1f\n", $2, w, p}
                             END {printf "  %-16s %8.1f %8.1f\n", "all threads", tw, tp}'
    echo "system calls over $seconds s (strace -c -f):"
    timeout -s INT "$seconds" strace -c -f -p "$pid" 2>&1 >/dev/null |
        grep -v '^strace: Process' | awk '/^% time/ || / total$/ || ($4 + 0 > 0 && n++ < 12)'
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    exit 0
fi

command=("${@:2}")
if [ ${#command[@]} -eq 0 ]; then
    cmake --build --preset release --target oskeva >/dev/null 2>&1 || scripts/build.sh release >/dev/null
    command=(build/release/oskeva)
fi
command -v strace >/dev/null || scripts/install-deps.sh
scripts/with-xvfb.sh "$0" --inside "$seconds" "${command[@]}"
