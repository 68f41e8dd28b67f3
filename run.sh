#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the show.
#   ./run.sh                    in a window on this display
#   ./run.sh --screenshot FILE  under a virtual X server, writes a PNG of the window
set -euo pipefail
cd "$(dirname "$0")"
shot=""
case "${1:-}" in
    "") ;;
    --screenshot) shot=${2:?"usage: ./run.sh --screenshot FILE"} ;;
    *) echo "usage: ./run.sh [--screenshot FILE]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh release >/dev/null
program=build/release/oskeva

if [ -n "$shot" ]; then
    exec scripts/screenshot.sh "$program" "$shot" "${SHOT_SECONDS:-6}"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on; try ./run.sh --screenshot shot.png" >&2
    exit 1
fi
exec "$program"
