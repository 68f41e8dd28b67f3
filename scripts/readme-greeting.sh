#!/usr/bin/env bash
# Takes the README's still picture of a greeting of one's own: the real program, seeded, with
# Greek words and 2027 on the tower, "Voeux" clicked on the bar, the window grabbed once the
# words stand.
#   scripts/readme-greeting.sh [OUTPUT.png]   (default docs/greeting.png)
# SEED (2027) changes the picture; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=readme-window.sh
. "$here/readme-window.sh"
readme_setup "$here/../docs/greeting.png" "${1:-}"

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
# The inner script runs in the virtual X server and finds the window as the helper does.
cat "$here/readme-window.sh" - >"$inner" <<'INNER'
set -euo pipefail
program=$1 output=$2 seed=$3
# At speed 3 the words stand for more than two seconds: time enough to grab them.
"$program" --seed "$seed" --speed 3 --year 2027 --greeting "ΚΑΛΗ ΧΡΟΝΙΑ 2027!" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
wait_for_show_window
sleep 1
# "Voeux" on the bar: keys sent by xdotool reach no window without a window manager.
xdotool mousemove --window "$id" 295 14 click 1
# Seventeen letters stand after 80 x 17 + 150 ticks, about 8.4 s at 180 ticks a second.
sleep 9
import -window "$id" "$output"
INNER
"$here/with-xvfb.sh" bash "$inner" "$program" "$output" "${SEED:-2027}"
echo "Wrote $output ($(identify -format '%wx%h' "$output"), $(($(stat -c %s "$output") / 1024)) KiB)"
