#!/usr/bin/env bash
# Writes the README's still picture of the countdown with the program's own recorder: the
# scene, seeded, its simulated clock started a few seconds before midnight on New Year's Eve,
# the picture taken while the last seconds' digits swell.
#   scripts/readme-countdown.sh [OUTPUT.png]   (default docs/countdown.png)
# SEED (2027) changes the picture; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/../docs/countdown.png}
program=${PROGRAM:-$here/../build/release/oskeva}
[ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }

"$program" --record "$output" --size scene --seed "${SEED:-2027}" --countdown \
    --start-time 23:59:50 --duration 7.1
echo "Wrote $output ($(($(stat -c %s "$output") / 1024)) KiB)"
