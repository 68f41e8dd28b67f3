#!/usr/bin/env bash
# Screens of every colour depth: on 8 bits the window and the screen saver end with one line
# and status 1 before any window opens; on 15 and 16 bits the window and full screen show
# the scene and print nothing. No display at all, or one nobody serves, is refused the same
# way (Qt alone would abort).
#   tests/system/screen_depth_test.sh PATH/TO/oskeva
set -euo pipefail
program=${1:?"usage: screen_depth_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test Xvfb xwininfo import convert

for display in "" :65535; do
    expect_refusal "no window can open: could not connect to display" \
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program"
done

cat >"$work/depths.sh" <<'INNER'
set -uo pipefail
program=$1 work=$2
source "$SYSTEM_TEST_LIB"
display=$DISPLAY

for option in "" --fullscreen --root; do
    # shellcheck disable=SC2086 # no option is no word
    expect_refusal 'colour' env DISPLAY="$display.2" "$program" $option
done

# Sum of R, G and B of the root window's pixel (X, Y).
brightness() {
    convert "$work/shot.png" -crop "1x1+$1+$2" -format '%[fx:int(255*(r+g+b))]' info:
}

# The sky left of the tower: in the window centred on 1024 x 768, and in the scene centred
# on the full screen.
for screen in 0 1; do
    export DISPLAY=$display.$screen
    for mode in window fullscreen; do
        case $mode in
            window) options=() sky=(359 505) ;;
            fullscreen) options=(--fullscreen) sky=(359 491) ;;
        esac
        "$program" "${options[@]}" 2>"$work/stderr" & pid=$!
        wait_for_window 15
        sleep 1 # the first paint
        import -window root "$work/shot.png" || fail "no screenshot of screen $screen"
        lit=$(brightness "${sky[@]}")
        [ "$lit" -ge 60 ] || fail "$mode on screen $screen shows no scene (sky $lit)"
        kill -TERM "$pid"; wait "$pid"; pid=""
        [ ! -s "$work/stderr" ] || fail "$mode on screen $screen printed: $(head -3 "$work/stderr")"
    done
done
INNER
XVFB_SCREEN="1024x768x15 1024x768x16 800x600x8" timeout 90 \
    "$here/../../scripts/with-xvfb.sh" bash "$work/depths.sh" "$program" "$work"
echo "PASS: an 8-bit screen, and no display, refused with one line; 15 and 16 bits show the scene quietly"
