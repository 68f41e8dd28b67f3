#!/usr/bin/env bash
# Writes the README's still picture of full screen with the program's own recorder: the scene
# placed into 1920 x 1080 as full screen places it (by whole factors, black around), seeded,
# after a few seconds of show.
#   scripts/readme-fullscreen.sh [OUTPUT.png] [EXTRA OPTIONS...]   (default docs/fullscreen.png)
# SEED (2027) and WAIT (7 seconds) change the picture; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/../docs/fullscreen.png}
shift || true
program=${PROGRAM:-$here/../build/release/oskeva}
[ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }

"$program" --record "$output" --size 1920x1080 --seed "${SEED:-2027}" --duration "${WAIT:-7}" "$@"
echo "Wrote $output ($(($(stat -c %s "$output") / 1024)) KiB)"
