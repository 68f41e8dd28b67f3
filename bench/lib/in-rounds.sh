#!/usr/bin/env bash
# Inside one virtual X server (scripts/with-xvfb.sh): measures each command given as
# "LABEL|COMMAND ARGS...", all of them once per round, and prints "LABEL PROGRAM% XSERVER%".
#   bench/lib/in-rounds.sh SECONDS WARMUP ROUNDS ENTRY...
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=$1 warmup=$2 rounds=$3; shift 3
source bench/lib/cpu.sh
for _ in $(seq 1 "$rounds"); do
    for entry in "$@"; do
        label=${entry%%|*}
        read -r -a command <<<"${entry#*|}"
        echo "$label $(cpu_while_running "$seconds" "$warmup" "${command[@]}")"
    done
done
