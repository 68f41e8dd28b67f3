#!/usr/bin/env bash
# Runs PROGRAM with OPTIONS under a virtual X server and writes a PNG of its window.
#   scripts/screenshot.sh PROGRAM FILE [SECONDS [OPTIONS...]]
# With SECONDS the picture is taken after that many seconds of show. Without it (or with
# "auto") the window is looked at every half second from the 4th to the 14th, and the picture
# that shows the most of the show is kept: rockets burst now and then, and between bursts,
# after a pause of the launcher, the sky can stand empty for seconds.
set -euo pipefail
program=$1 file=$2 seconds=${3:-auto}
shift $(($# < 3 ? $# : 3))
case "$file" in /*) ;; *) file="$PWD/$file" ;; esac
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program=$1 file=$2 seconds=$3
shift 3
"$program" "$@" & pid=$!
window() { xwininfo -root -tree | awk '/"Oskeva - Tarvel"/ {print $1; exit}'; }
# A program that ended (a bad option) has its own words and status: they are the answer.
running() { kill -0 "$pid" 2>/dev/null || { wait "$pid" && exit 1 || exit $?; }; }
take() {
    local id
    running
    id=$(window)
    if [ -n "$id" ]; then import -window "$id" "$1"; else import -window root "$1"; fi
}
# The share of bright pixels: sparks, trails and letters over the dark sky.
brightness() { convert "$1" -colorspace Gray -threshold 40% -format '%[fx:mean]' info:; }
if [ "$seconds" != auto ]; then
    sleep "$seconds"
    take "$file"
else
    work=$(mktemp -d)
    sleep 4
    best=-1 moment=4
    for step in $(seq 0 20); do
        take "$work/look.png"
        level=$(brightness "$work/look.png")
        if awk -v a="$level" -v b="$best" 'BEGIN { exit !(a > b) }'; then
            best=$level moment=$(awk -v s="$step" 'BEGIN { print 4 + s / 2 }')
            mv "$work/look.png" "$file"
        fi
        sleep 0.5
    done
    rm -rf "$work"
    echo "The picture of about ${moment} s shows the most of the show"
fi
kill "$pid"; wait "$pid" 2>/dev/null || true
INNER
"$(dirname "$0")/with-xvfb.sh" bash "$inner" "$program" "$file" "$seconds" "$@"
echo "Wrote $file"
