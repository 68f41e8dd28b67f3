#!/usr/bin/env bash
# Full screen and zoom in a real X server of 1920 x 1080, driven by keys as a user would:
# --fullscreen shows the scene doubled, centred on black, every scene pixel a 2 x 2 block;
# F11 brings the window back where it was; Ctrl+= grows the window to hold the scene doubled,
# Ctrl+0 gives today's window again; Ctrl+Q quits with status 0.
#   tests/system/fullscreen_test.sh PATH/TO/oskeva
set -euo pipefail
program=${1:?"usage: fullscreen_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test

cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
[ -n "${VIEW_TRACE:-}" ] && set -x
program=$1 work=$2
source "$SYSTEM_TEST_LIB"
# The one visible window of the show, as "WIDTHxHEIGHT+X+Y ID".
shown() {
    local id
    id=$(xdotool search --onlyvisible --name "Oskeva - Tarvel" 2>/dev/null | head -1)
    [ -n "$id" ] || return 1
    xwininfo -id "$id" | awk -v id="$id" '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print w "x" h "+" x "+" y, id}'
}
wait_for() { # GEOMETRY: until the visible window has it
    for _ in $(seq 1 50); do
        read -r geometry id < <(shown) && [ "$geometry" = "$1" ] && return 0
        sleep 0.2
    done
    fail "expected a window $1, saw '${geometry:-none}'"
}
key() {
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key "$1" || fail "could not press $1"
}
pixel() { # R G B of (X, Y) in the last screenshot
    # One conversion per screenshot, then a read of three bytes per pixel: a conversion per
    # pixel (a hundred a check) took longer than the test may on a busy machine.
    if [ ! -f "$work/shot.rgb" ]; then
        convert "$work/shot.png" -depth 8 "rgb:$work/shot.rgb" || fail "no pixels in the screenshot"
        shot_width=$(identify -format %w "$work/shot.png")
    fi
    echo $(od -An -tu1 -j $((($2 * shot_width + $1) * 3)) -N3 "$work/shot.rgb")
}
# The scene doubled with its top-left at (X0, Y0) of the last screenshot: each sampled scene
# pixel is a 2 x 2 block of one colour, and the sky left of the tower is lit.
expect_doubled() {
    local x0=$1 y0=$2 x y a b c d
    for x in 3 160 301 450 600; do
        for y in 5 120 250 345 380; do
            a=$(pixel $((x0 + 2 * x)) $((y0 + 2 * y)))
            b=$(pixel $((x0 + 2 * x + 1)) $((y0 + 2 * y)))
            c=$(pixel $((x0 + 2 * x)) $((y0 + 2 * y + 1)))
            d=$(pixel $((x0 + 2 * x + 1)) $((y0 + 2 * y + 1)))
            [ "$a" = "$b" ] && [ "$a" = "$c" ] && [ "$a" = "$d" ] ||
                fail "scene pixel $x,$y is no 2 x 2 block: ($a) ($b) ($c) ($d)"
        done
    done
    read -r r g b < <(pixel $((x0 + 320)) $((y0 + 690)))
    [ $((r + g + b)) -ge 60 ] || fail "the sky at $x0+320,$y0+690 is ($r,$g,$b), expected lit"
}

"$program" --fullscreen & pid=$!
wait_for "1920x1080+0+0"
sleep 1
import -window root "$work/shot.png" || fail "no screenshot"
rm -f "$work/shot.rgb"
[ -n "${VIEW_SHOTS:-}" ] && cp "$work/shot.png" "$VIEW_SHOTS/fullscreen.png"
read -r r g b < <(pixel 200 540)
[ $((r + g + b)) -eq 0 ] || fail "left of the scene is ($r,$g,$b), expected black"
expect_doubled 355 154

key F11
wait_for "626x447+647+316" # centred on the screen, as it first opened

key ctrl+equal
wait_for "1231x833+647+247" # moved up to stay on the screen
sleep 1
import -window "$id" "$work/shot.png" || fail "no screenshot of the window"
rm -f "$work/shot.rgb"
[ -n "${VIEW_SHOTS:-}" ] && cp "$work/shot.png" "$VIEW_SHOTS/zoom2.png"
expect_doubled 10 45
key ctrl+0
wait_for "626x447+647+247"

key ctrl+q
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not end the show"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "status $status after Ctrl+Q"
echo "PASS: full screen doubled on black, F11 back to the window, zoom grew it and Ctrl+0 undid it"
INNER

XVFB_SCREEN=1920x1080x24 timeout 90 "$here/../../scripts/with-xvfb.sh" bash "$work/inner.sh" "$program" "$work"
