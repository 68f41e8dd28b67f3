#!/usr/bin/env bash
# Takes the README's still picture of the countdown: the real program, seeded, counting down to
# a time a few seconds ahead, three rockets fired by clicks into the sky around the last
# seconds' digits, the window grabbed.
#   scripts/readme-countdown.sh [OUTPUT.png]   (default docs/countdown.png)
# SEED (2027) changes the picture; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=readme-window.sh
. "$here/readme-window.sh"
readme_setup "$here/../docs/countdown.png" "${1:-}"

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
# The inner script runs in the virtual X server and finds the window as the helper does.
cat "$here/readme-window.sh" - >"$inner" <<'INNER'
set -euo pipefail
program=$1 output=$2 seed=$3
zero=$(($(date +%s) + 10))
"$program" --seed "$seed" --countdown "$(date -d "@$zero" +%H:%M:%S)" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
wait_for_show_window
while [ "$(date +%s)" -lt $((zero - 3)) ]; do sleep 0.05; done
sleep 0.3
# The scene starts 10 pixels in and 45 down in the window.
for point in "140 135" "480 110" "230 215"; do
    set -- $point
    xdotool mousemove --window "$id" $(($1 + 10)) $(($2 + 45)) click 1
done
sleep 0.45
import -window "$id" "$output"
INNER
"$here/with-xvfb.sh" bash "$inner" "$program" "$output" "${SEED:-2027}"
echo "Wrote $output ($(identify -format '%wx%h' "$output"), $(($(stat -c %s "$output") / 1024)) KiB)"
