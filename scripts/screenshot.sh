#!/usr/bin/env bash
# Runs PROGRAM under a virtual X server for SECONDS and writes a PNG of its window.
#   scripts/screenshot.sh PROGRAM FILE [SECONDS]
set -euo pipefail
program=$1 file=$2 seconds=${3:-6}
case "$file" in /*) ;; *) file="$PWD/$file" ;; esac
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
"$1" & pid=$!
sleep "$3"
id=$(xwininfo -root -tree | awk '/"Oskeva - Tarvel"/ {print $1; exit}')
if [ -n "$id" ]; then import -window "$id" "$2"; else import -window root "$2"; fi
kill "$pid"; wait "$pid" 2>/dev/null || true
INNER
"$(dirname "$0")/with-xvfb.sh" bash "$inner" "$program" "$file" "$seconds"
echo "Wrote $file"
