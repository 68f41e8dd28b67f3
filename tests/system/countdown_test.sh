#!/usr/bin/env bash
# The countdown as a user sees it: the real program, started a few seconds before a time of
# day, shows large digits in the sky in the last ten seconds, and they are gone once the time
# has come. Screenshots are read pixel by pixel.
#   tests/system/countdown_test.sh PATH/TO/oskeva
# With COUNTDOWN_SHOTS=DIR the screenshots are kept there.
set -euo pipefail
program=${1:?"usage: countdown_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test Xvfb xwininfo import convert

cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
program=$1 work=$2
source "$SYSTEM_TEST_LIB"

# Far enough ahead for the window to come up, near enough to keep the test short.
zero=$(($(date +%s) + 14))
"$program" --countdown "$(date -d "@$zero" +%H:%M:%S)" & pid=$!

wait_for_window 10

wait_until() { while [ "$(date +%s)" -lt "$1" ]; do sleep 0.05; done; }

# The glyphs' own colour, (255, 240, 176): its pixels in the window as "count width height
# left top" of their bounding box; the scene starts 10 pixels in and 45 down.
glyphs() {
    import -window "$id" "$1" || fail "no screenshot of the window"
    convert "$1" -fill black +opaque "rgb(255,240,176)" -fill white -opaque "rgb(255,240,176)" \
        -format '%[fx:round(mean*w*h)] %@\n' info: 2>/dev/null | tr 'x+' '  '
    # A place to keep the pictures, for a look of one's own.
    if [ -n "${COUNTDOWN_SHOTS:-}" ]; then cp "$1" "$COUNTDOWN_SHOTS/"; fi
}

wait_until $((zero - 4)) # between four and three seconds left
read -r count width height left top < <(glyphs "$work/last-seconds.png")
echo "last seconds: $count glyph pixels in ${width}x$height at $left,$top"
[ "$count" -ge 400 ] || fail "no digits in the sky in the last seconds ($count glyph pixels)"
[ "$height" -ge 60 ] || fail "digits only $height pixels high in the last ten seconds"
middle=$((left + width / 2))
[ "$middle" -ge 300 ] && [ "$middle" -le 326 ] || fail "digits centred at x $middle, not over the scene's middle"
[ "$top" -ge 45 ] && [ $((top + height)) -le 300 ] || fail "digits at y $top..$((top + height)), not in the sky"

wait_until $((zero + 1))
read -r count _ < <(glyphs "$work/after-zero.png")
echo "after zero: $count glyph pixels"
[ "$count" -eq 0 ] || fail "$count glyph pixels still in the sky after zero"

kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
kill "$pid"; wait "$pid" 2>/dev/null
echo "PASS: the last seconds showed in the sky and burst at zero"
INNER

timeout 90 "$here/../../scripts/with-xvfb.sh" bash "$work/inner.sh" "$program" "$work"
