#!/usr/bin/env bash
# Sourced by the scripts that take the README's pictures from the real program's window.
#   readme_setup DEFAULT_OUTPUT [OUTPUT]   sets $output (absolute) and $program, or exits
#   wait_for_show_window                   (inside the virtual X server) sets $id, or exits
readme_setup() {
    output=${2:-$1}
    case "$output" in /*) ;; *) output="$PWD/$output" ;; esac
    program=${PROGRAM:-$here/../build/release/oskeva}
    [ -x "$program" ] || { echo "no $program: build it first (scripts/build.sh release)" >&2; exit 1; }
}

wait_for_show_window() {
    id=""
    for _ in $(seq 1 50); do
        id=$(xwininfo -root -tree 2>/dev/null | awk '/"Oskeva - Tarvel"/ {print $1; exit}')
        [ -n "$id" ] && return 0
        sleep 0.2
    done
    echo "no window" >&2
    exit 1
}
