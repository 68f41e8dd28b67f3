#!/usr/bin/env bash
# Writes the README's still picture of a greeting of one's own with the program's own recorder:
# the scene, seeded, Greek words and 2027 on the tower, "Voeux" pressed at half a second, the
# picture taken once every letter stands.
#   scripts/readme-greeting.sh [OUTPUT.png]   (default docs/greeting.png)
# SEED (2027) changes the picture; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/../docs/greeting.png}
program=${PROGRAM:-$here/../build/release/oskeva}
[ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }

# Seventeen letters stand 80 x 17 + 150 ticks after "Voeux", about 4.2 s at 360 ticks a second.
"$program" --record "$output" --size scene --seed "${SEED:-2027}" --year 2027 \
    --greeting "ΚΑΛΗ ΧΡΟΝΙΑ 2027!" --press 0.5:V --duration 5.5
echo "Wrote $output ($(($(stat -c %s "$output") / 1024)) KiB)"
