#!/usr/bin/env bash
# The show as a screen saver under a virtual X server: a window owned by another program (the
# helper parent_window) receives the scene at its size, follows a resize, and the show ends
# within half a second of SIGTERM with status 0, and by itself when the window goes away.
#   tests/system/screensaver_test.sh PATH/TO/oskeva PATH/TO/parent_window
set -euo pipefail
program=${1:?"usage: screensaver_test.sh PATH/TO/oskeva PATH/TO/parent_window"}
helper=${2:?"usage: screensaver_test.sh PATH/TO/oskeva PATH/TO/parent_window"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test

cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
[ -n "${SAVER_TRACE:-}" ] && set -x
program=$1 helper=$2 work=$3
source "$SYSTEM_TEST_LIB"
mkfifo "$work/commands"
"$helper" 800 500 <"$work/commands" >"$work/id" & helper_pid=$!
exec 7>"$work/commands"
for _ in $(seq 1 50); do [ -s "$work/id" ] && break; sleep 0.1; done
id=$(cat "$work/id")
[ -n "$id" ] || fail "the helper made no window"

"$program" --window-id "$id" & pid=$!

# A screenshot of the parent window, which must be W x H.
shoot() {
    import -window "$id" "$work/shot.png" || fail "no screenshot of window $id"
    local size; size=$(identify -format '%wx%h' "$work/shot.png")
    [ "$size" = "$1" ] || fail "the window shows ${size}, expected $1"
}
# R G B of pixel (X, Y) of the last screenshot.
pixel() {
    local hex
    hex=$(convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1)
    echo $((16#${hex:1:2})) $((16#${hex:3:2})) $((16#${hex:5:2}))
}
# The scene at factor K placed at (X0, Y0): black beside it, the lit sky left of the tower.
expect_scene() {
    local size=$1 k=$2 x0=$3 y0=$4 r g b
    sleep 1.5
    shoot "$size"
    read -r r g b < <(pixel $((x0 / 2)) $((y0 + 10)))
    [ $((r + g + b)) -eq 0 ] || fail "$size: left of the scene is ($r,$g,$b), expected black"
    read -r r g b < <(pixel $((x0 + k * 160)) $((y0 + k * 345)))
    [ $((r + g + b)) -ge 60 ] || fail "$size: the sky is ($r,$g,$b), expected the lit scene"
}
# Whole factors: 605 x 386 fits 800 x 500 once, centred at (97, 57); 1300 x 900 twice.
expect_scene 800x500 1 97 57
echo "resize 1300 900" >&7
expect_scene 1300x900 2 45 64

kill -0 "$pid" 2>/dev/null || fail "the show ended early"
start=$(date +%s%N)
kill -TERM "$pid"
wait "$pid"; status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 0 ] || fail "SIGTERM gave status $status, expected 0"
[ "$elapsed_ms" -le 500 ] || fail "SIGTERM took ${elapsed_ms} ms, expected at most 500"
unset pid

# When the owner destroys its window, the show ends by itself.
"$program" --window-id "$id" & pid=$!
sleep 1.5
echo quit >&7
exec 7>&-
wait "$helper_pid"
for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the show went on after its window was destroyed"
echo "PASS: scene drawn at the window's size, resize followed, SIGTERM ended it in ${elapsed_ms} ms with status 0, the window's end ended it"
INNER

XVFB_SCREEN=1600x1000x24 timeout 90 "$here/../../scripts/with-xvfb.sh" bash "$work/inner.sh" "$program" "$helper" "$work"
