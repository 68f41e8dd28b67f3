#!/usr/bin/env bash
# Writes the README's animation with the program's own recorder: rockets and fountains, the
# greeting ("Voeux", key V) and the tower's take-off ("Surprise", key S) pressed at chosen
# moments, the scene's own pixels filmed on a simulated clock. The same seed gives the same
# file on any machine, busy or idle.
#   scripts/readme-animation.sh [OUTPUT.gif [OPTIONS...]]   (default docs/oskeva.gif)
# OPTIONS go to the program. SEED (2027), DURATION (11 seconds), FPS (12) and PRESS
# (4:V,7:S) change the recording; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/../docs/oskeva.gif}
shift || true
program=${PROGRAM:-$here/../build/release/oskeva}
[ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }

"$program" --record "$output" --size scene --seed "${SEED:-2027}" --duration "${DURATION:-11}" \
    --fps "${FPS:-12}" --press "${PRESS:-4:V,7:S}" "$@"
echo "Wrote $output ($(($(stat -c %s "$output") / 1024)) KiB)"
