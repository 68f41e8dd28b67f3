#!/usr/bin/env bash
# The show as a screen saver under a virtual X server, in windows owned by another program
# (the helper parent_window): the scene at the window's size, a resize followed, a window far
# larger than any screen drawn without exhausting memory, SIGTERM ending the show by that
# signal within half a second, the window's end ending it; ids that name no window one can
# draw in (a pixmap, an input-only window) refused with one line.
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

# Starts the helper's resource of KIND at W x H: sets $id and $helper_pid, commands go to fd 7.
start_host() {
    rm -f "$work/commands" "$work/id"
    mkfifo "$work/commands"
    "$helper" "$2" "$3" "$1" <"$work/commands" >"$work/id" & helper_pid=$!
    exec 7>"$work/commands"
    for _ in $(seq 1 50); do [ -s "$work/id" ] && break; sleep 0.1; done
    id=$(cat "$work/id")
    [ -n "$id" ] || fail "the helper made no $1"
}
end_host() {
    echo quit >&7
    exec 7>&-
    wait "$helper_pid"
}
# A screenshot of the host window, which must be W x H.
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
# Waits at most 3 s for $pid to end, having been told to by WHAT; sets $status and the
# milliseconds it took, $elapsed_ms.
await_end() {
    local start; start=$(date +%s%N)
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the show went on for 3 s after $1"; }
    elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
    wait "$pid"; status=$?
    unset pid
}
# Fails once the show's resident memory passes MB within SECONDS.
watch_memory() {
    local limit=$1 tries rss
    for ((tries = $2 * 10; tries > 0; --tries)); do
        rss=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null)
        [ -n "$rss" ] || fail "the show ended while its window was huge"
        [ "$rss" -le "$limit" ] || fail "the show holds $rss MB for a huge window, expected at most $limit"
        sleep 0.1
    done
}

# Ids of things nobody can draw in: one line, status 1, no stray window.
for kind in pixmap input-only; do
    start_host "$kind" 300 200
    expect_refusal "there is no window $id" "$program" --window-id "$id"
    end_host
done

start_host window 800 500
"$program" --window-id "$id" & pid=$!
# Whole factors: 605 x 386 fits 800 x 500 once, centred at (97, 57); 1300 x 900 twice.
expect_scene 800x500 1 97 57
echo "resize 1300 900" >&7
expect_scene 1300x900 2 45 64

# A window as large as X allows must neither exhaust memory nor keep the show from
# answering: SIGTERM ends it by that signal (as a screen-saver daemon logs it) at once.
echo "resize 32767 32767" >&7
watch_memory 600 3
kill -TERM "$pid"
await_end SIGTERM
[ "$status" -eq $((128 + 15)) ] || fail "SIGTERM gave status $status, expected the signal's 143"
[ "$elapsed_ms" -le 500 ] || fail "SIGTERM took ${elapsed_ms} ms, expected at most 500"
term_ms=$elapsed_ms

# What a daemon's settings preview runs: --root with --window-id draws in the window named.
echo "resize 800 500" >&7
"$program" --root --window-id "$id" & pid=$!
expect_scene 800x500 1 97 57
# When the owner destroys its window, the show ends by itself, also from a huge one.
echo "resize 32767 32767" >&7
watch_memory 600 3
end_host
await_end "its window was destroyed"
[ "$status" -eq 0 ] || fail "the window's end gave status $status, expected 0"
[ "$elapsed_ms" -le 500 ] || fail "the show ended ${elapsed_ms} ms after its window, expected at most 500"
echo "PASS: pixmap and input-only ids refused, scene drawn at the window's size, resize followed, a huge window in bounded memory, SIGTERM ended it by the signal in ${term_ms} ms, --root --window-id drew in the window, the window's end ended it in ${elapsed_ms} ms"
INNER

XVFB_SCREEN=1600x1000x24 timeout 120 "$here/../../scripts/with-xvfb.sh" bash "$work/inner.sh" "$program" "$helper" "$work"
