#!/usr/bin/env bash
# Sets up what is missing, builds the program, and starts the show.
#   ./run.sh [OPTIONS]           in a window on this display; OPTIONS go to the program
#                                (./run.sh --help lists them)
#   ./run.sh --screenshot FILE [OPTIONS]
#                                under a virtual X server, writes a PNG of the window to FILE
#                                after SHOT_SECONDS seconds of show, or unless set at the
#                                moment of seconds 4 to 14 that shows the most of the show
#   ./run.sh --web [PORT]        builds the web page and serves it on http://localhost:PORT
#                                (8080 unless given), on this machine only
# It installs only what building and running the show needs: the tests' tools, npm and the
# web page's compiler come with ./test.sh and ./run.sh --web.
set -euo pipefail

# A first configure leaves the tests and benchmarks out, whose libraries the show does not
# need; scripts/build.sh turns them on in the same build when ./test.sh runs.
configure_show() {
    [ -f build/release/CMakeCache.txt ] ||
        cmake --preset release -DOSKEVA_TESTS=OFF -DOSKEVA_BENCH=OFF >/dev/null
}

if [ "${1:-}" = --web ]; then
    port=${2:-8080}
    cd "$(dirname "$0")"
    echo "==> Checking the Debian packages the page's build needs"
    scripts/install-deps.sh show web
    configure_show
    echo "==> Building the web page (a first build takes a few minutes on two cores)"
    scripts/build-web.sh
    echo "==> The show is on http://localhost:$port/ (Ctrl+C stops serving it)"
    # Bound to the loopback address: the page is not offered to the network by accident.
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
shot=""
if [ "${1:-}" = --screenshot ]; then
    shot=${2:?"usage: [SHOT_SECONDS=N] ./run.sh --screenshot FILE [OPTIONS]"}
    # Named from where the user stands, before the script moves into the checkout.
    case "$shot" in /*) ;; *) shot="$PWD/$shot" ;; esac
    shift 2
fi
cd "$(dirname "$0")"

echo "==> Checking the Debian packages the show needs"
if [ -n "$shot" ]; then scripts/install-deps.sh show shot; else scripts/install-deps.sh show; fi
echo "==> Building the show (a first build takes a few minutes on two cores, later ones seconds)"
configure_show
# Ninja shows one line of progress on a terminal, a line per step in a log.
NINJA_STATUS="[%p %f/%t] " cmake --build --preset release --target oskeva
program=build/release/oskeva

if [ -n "$shot" ]; then
    if [ -n "${SHOT_SECONDS:-}" ]; then
        echo "==> A picture of the window after $SHOT_SECONDS s of show"
    else
        echo "==> A picture of the window at the liveliest moment of its 4th to 14th second (SHOT_SECONDS=N for N s)"
    fi
    exec scripts/screenshot.sh "$program" "$shot" "${SHOT_SECONDS:-auto}" "$@"
fi
# Runs the program, its lines passed on as they come and kept in $said. When its errors go to
# a terminal the program gets a terminal of its own from script, so a recording still shows
# its progress line, and its standard output goes where the user sent it; elsewhere tee
# copies them, ignoring Ctrl+C so that a stopped recording's last line still gets through.
run_keeping_lines() {
    if [ -t 2 ] && command -v script >/dev/null; then
        SHELL=/bin/bash script --quiet --return --flush --command \
            "$(printf 'SHELL=%q exec ' "${SHELL:-/bin/sh}"; printf '%q ' "$@")>&3 3>&-" \
            "$said" 3>&1 >&2
        return
    fi
    { "$@" 2>&1 >&3 3>&- | tee -i "$said" >&2 3>&-; } 3>&1
    return "${PIPESTATUS[0]}"
}

# The program reads its options before it opens a display: help, the version, a bad option
# (status 2) and a recording need none. Only where its own line says the window could not
# open is the way shown; any other failure (a recording that cannot be written, no fonts) is
# the program's line and status alone.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    said=$(mktemp)
    trap 'rm -f "$said"' EXIT
    status=0
    run_keeping_lines "$program" "$@" || status=$?
    if [ "$status" -eq 1 ] && grep -aq 'oskeva: no window can open' "$said"; then
        echo "No display to open the window on; try ./run.sh --screenshot shot.png" >&2
    fi
    exit "$status"
fi
echo "==> Starting the show"
exec "$program" "$@"
