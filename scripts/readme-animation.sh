#!/usr/bin/env bash
# Records the real program under a virtual X server and writes the README's animation:
# rockets and fountains, the greeting ("Voeux") and the tower's take-off ("Surprise"), both
# clicked on the bar as a user would. The random stream is seeded, so every run launches the
# same rockets; only the frame rate of a busy machine can shift them. Record on an idle one:
# the show's pace follows the timer events it gets, and under load it runs slow and sparse.
#   scripts/readme-animation.sh [OUTPUT.gif [OPTIONS...]]   (default docs/oskeva.gif)
# OPTIONS go to the program.
# SEED (2027), WARMUP (3 seconds before the first frame), DURATION (8 seconds) and FPS (12)
# change the recording; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/../docs/oskeva.gif}
shift || true
case "$output" in /*) ;; *) output="$PWD/$output" ;; esac
program=${PROGRAM:-$here/../build/release/oskeva}
[ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }
for tool in Xvfb xwininfo xwd xdotool convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

cat >"$frames/record.sh" <<'RECORD'
set -euo pipefail
program=$1 frames=$2 seed=$3 seconds=$4 fps=$5 warmup=$6
shift 6
"$program" --seed "$seed" "$@" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
id=""
for _ in $(seq 1 100); do
    id=$(xwininfo -root -tree | awk '/"Oskeva - Tarvel"/ {print $1; exit}')
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] || { echo "the window did not appear" >&2; exit 1; }
sleep "$warmup" # the first rockets are up before the recording starts

# The bar's buttons, by their centres in the window.
click() { xdotool mousemove --window "$id" "$1" "$2" click 1; }
greeting_at=$((fps * 1)) surprise_at=$((fps * seconds * 9 / 16))
count=$((fps * seconds))
period=$(awk -v f="$fps" 'BEGIN { printf "%.3f", 1 / f }')
start=$(date +%s.%N)
for frame in $(seq -w 0 $((count - 1))); do
    # Each frame at its own moment, however long the grab before it took.
    due=$(awk -v s="$start" -v n="$((10#$frame))" -v p="$period" 'BEGIN { printf "%.3f", s + n * p }')
    wait_for=$(awk -v d="$due" -v now="$(date +%s.%N)" 'BEGIN { w = d - now; printf "%.3f", (w > 0 ? w : 0) }')
    sleep "$wait_for"
    xwd -id "$id" -silent >"$frames/$frame.xwd"
    if [ "$((10#$frame))" -eq "$greeting_at" ]; then click 294 14; fi
    if [ "$((10#$frame))" -eq "$surprise_at" ]; then click 360 14; fi
done
RECORD

duration=${DURATION:-8} fps=${FPS:-12}
echo "Recording $duration s at $fps frames a second"
"$here/with-xvfb.sh" bash "$frames/record.sh" "$program" "$frames" "${SEED:-2027}" \
    "$duration" "$fps" "${WARMUP:-3}" "$@"

echo "Encoding $output"
delay=$((100 / fps))
# One palette for every frame keeps the sky's gradient still; optimising stores only what
# changed from one frame to the next.
convert -delay "$delay" -loop 0 "$frames"/*.xwd +dither -colors 192 -layers Optimize "$output"
size=$(stat -c %s "$output")
echo "Wrote $output: $(identify "$output" | wc -l) frames, $((size / 1024)) KiB"
