#!/usr/bin/env bash
# Starts the real program in a virtual X server, looks at its window as a user would (a
# screenshot read pixel by pixel) and quits it with its "Quitter" button.
#   tests/system/window_test.sh PATH/TO/oskeva
set -euo pipefail
program=${1:?"usage: window_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test Xvfb xwininfo import convert identify xdotool

cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
program=$1 shot=$2
source "$SYSTEM_TEST_LIB"

"$program" & pid=$!

wait_for_window 15
sleep 1 # the first paint
import -window "$id" "$shot" || fail "no screenshot of the window"

# Pixel (X, Y) of the window as R G B in decimal.
pixel() {
    local hex
    hex=$(convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1)
    [ -n "$hex" ] || fail "cannot read pixel $1,$2 of the screenshot"
    echo $((16#${hex:1:2})) $((16#${hex:3:2})) $((16#${hex:5:2}))
}
expect_grey() { # the control bar: a light, even grey
    local r g b; read -r r g b < <(pixel "$1" "$2")
    [ "$r" -ge 180 ] && [ "$r" -eq "$g" ] && [ "$g" -eq "$b" ] ||
        fail "control bar at $1,$2 is ($r,$g,$b), expected a light grey ($3)"
}
expect_black() { # Panel2 around the scene
    local r g b; read -r r g b < <(pixel "$1" "$2")
    [ $((r + g + b)) -eq 0 ] || fail "at $1,$2 ($3) expected black, got ($r,$g,$b)"
}
expect_lit() { # the night sky's glow
    local r g b; read -r r g b < <(pixel "$1" "$2")
    [ $((r + g + b)) -ge 60 ] || fail "at $1,$2 ($3) expected the lit scene, got ($r,$g,$b)"
}

size=$(identify -format '%wx%h' "$shot")
[ "$size" = "626x447" ] || fail "window is $size, expected 626x447"
# Centred on the 1024 x 768 screen when first shown (no window manager moves it here).
left=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
top=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
[ $((left - 199)) -ge -1 ] && [ $((left - 199)) -le 1 ] && [ $((top - 160)) -ge -1 ] &&
    [ $((top - 160)) -le 1 ] || fail "window at $left,$top, expected centred at 199,160"
expect_grey 213 14 "between Fusées and its field"
expect_grey 398 14 "between Surprise and Flashes"
expect_black 5 229 "left of the scene"
expect_black 620 229 "right of the scene"
expect_black 313 440 "below the scene"
expect_lit 160 345 "sky left of the tower"
expect_lit 460 345 "sky right of the tower"

# "Quitter" sits at 4,2 with a size of 69 x 25.
xdotool mousemove --window "$id" 38 14 click 1 || fail "could not click Quitter"
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the window did not close on Quitter within 5 s"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status after Quitter"
echo "PASS: window laid out, scene drawn, Quitter closed it with status 0"
INNER

timeout 60 "$here/../../scripts/with-xvfb.sh" bash "$work/inner.sh" "$program" "$work/shot.png"
