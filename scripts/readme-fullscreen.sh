#!/usr/bin/env bash
# Takes the README's still picture of full screen: the real program with --fullscreen on a
# virtual 1920 x 1080 screen, seeded, after a few seconds of show, the whole screen grabbed.
#   scripts/readme-fullscreen.sh [OUTPUT.png] [EXTRA OPTIONS...]   (default docs/fullscreen.png)
# SEED (2027) and WAIT (7 seconds) change the picture; PROGRAM the binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/../docs/fullscreen.png}
shift || true
case "$output" in /*) ;; *) output="$PWD/$output" ;; esac
program=${PROGRAM:-$here/../build/release/oskeva}
[ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program=$1 output=$2 seed=$3 wait=$4
shift 4
"$program" --seed "$seed" --fullscreen "$@" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep "$wait"
kill -0 "$pid" || { echo "the program ended early" >&2; exit 1; }
import -window root "$output"
INNER
XVFB_SCREEN=1920x1080x24 "$here/with-xvfb.sh" bash "$inner" "$program" "$output" \
    "${SEED:-2027}" "${WAIT:-7}" "$@"
echo "Wrote $output ($(identify -format '%wx%h' "$output"), $(($(stat -c %s "$output") / 1024)) KiB)"
