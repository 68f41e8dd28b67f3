#!/usr/bin/env bash
# ./run.sh where there is no display, with the real program, in a scratch copy of the checkout
# whose installing and building only stand in: the program's own line and status come through
# whatever ends it, and "No display" is added only where the window could not open, not to a
# recording that could not be written or a refused value. The same on a terminal (under
# script), where a recording still shows its progress line.
#   run_no_display_test.sh SOURCE_DIR PATH/TO/oskeva
set -euo pipefail
source_dir=$1 program=$(realpath "$2")

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test script
scratch_checkout "$source_dir" install-deps.sh
# Everything installed, and the machine's own packages out of reach.
stub dpkg-query "echo 'install ok installed'"
stub apt-get 'echo "apt-get $*: not on this machine" >&2; exit 1'
stub cmake "mkdir -p build/release && touch build/release/CMakeCache.txt
ln -sf '$program' build/release/oskeva"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$stubs:$PATH")

# Runs ./run.sh ARGS with no display, through pipes or on a terminal (HOW: pipes|terminal),
# and checks its status, that what it printed holds SAYS, and whether its errors say "No
# display" (HINT: yes|no). A terminal merges the two streams.
expect_run() {
    local how=$1 status=$2 says=$3 hint=$4 got=0 printed=$work/printed
    shift 4
    if [ "$how" = pipes ]; then
        (cd "$checkout" && "${no_display[@]}" ./run.sh "$@" >"$work/out" 2>"$printed") ||
            got=$?
    else
        (cd "$checkout" && "${no_display[@]}" script --quiet --return --command \
            "$(printf '%q ' ./run.sh "$@")" "$printed" >"$work/out" </dev/null) || got=$?
    fi
    local what="$how: ./run.sh $*"
    [ "$got" -eq "$status" ] || fail "$what: status $got, expected $status; $(tail -3 "$printed")"
    grep -aqF -- "$says" "$work/out" "$printed" || fail "$what: does not pass on \"$says\": $(tail -3 "$printed")"
    local hinted=no
    grep -aq "No display to open" "$printed" && hinted=yes
    [ "$hinted" = "$hint" ] || fail "$what: says \"No display\": $hinted, expected $hint"
}

unwritable=$work/missing/film.png
for how in pipes terminal; do
    expect_run "$how" 1 "no window can open" yes --speed 3
    expect_run "$how" 1 "cannot write $unwritable" no --record "$unwritable" --duration 0.5
    expect_run "$how" 2 "--speed takes" no --speed 99
    expect_run "$how" 0 "Usage: oskeva" no --help
done
expect_run terminal 0 "oskeva: frame" no --record "$work/film.png" --duration 1
[ -s "$work/film.png" ] || fail "the recording through ./run.sh wrote no picture"
echo "without a display ./run.sh passes on the program's line and status, and says \"No display\" only when no window could open"
