#!/usr/bin/env bash
# Where the screen saver draws: without an X display it ends with one line and status 1
# before the toolkit starts (a screen of too few colours: screen_depth_test.sh); with --root
# on the second screen of a display it fills that screen's root window, not the first's.
#   tests/system/screensaver_display_test.sh PATH/TO/oskeva
set -euo pipefail
program=${1:?"usage: screensaver_display_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY)
for option in --root "--window-id 0x200001"; do
    # shellcheck disable=SC2086 # the option and its value are two words
    expect_refusal 'X11 display' "${no_display[@]}" "$program" $option
    # shellcheck disable=SC2086
    expect_refusal 'X11 display' env DISPLAY=:31999 "$program" $option
done

cat >"$work/screens.sh" <<'INNER'
set -uo pipefail
program=$1 work=$2
source "$SYSTEM_TEST_LIB"
DISPLAY=$DISPLAY.1 "$program" --root & pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the show ended on the second screen"
# 605 x 386 fits 800 x 600 once, centred at (97, 107): the lit sky left of the tower.
import -display "$DISPLAY.1" -window root "$work/second.png" || fail "no screenshot of :.1"
sky=$(convert "$work/second.png" -crop 1x1+257+452 -format '%[fx:int(255*(r+g+b))]' info:)
[ "$sky" -ge 60 ] || fail "the second screen's root shows no scene (sky $sky)"
stray=$(xwininfo -display "$DISPLAY.0" -root -children | grep -c '^ \+0x' || true)
[ "$stray" -eq 0 ] || fail "the first screen has $stray windows of the show"
# The show's window on that root has the root's size, not the first screen's 1024 x 768.
xwininfo -display "$DISPLAY.1" -root -children | grep -q ' 800x600+0+0 ' ||
    fail "no window of the second root's size: $(xwininfo -display "$DISPLAY.1" -root -children)"
kill -TERM "$pid"; wait "$pid" || true
INNER
XVFB_SCREEN="1024x768x24 800x600x24" timeout 60 "$here/../../scripts/with-xvfb.sh" \
    bash "$work/screens.sh" "$program" "$work"
echo "PASS: no display refused with one line, --root filled the second screen"
