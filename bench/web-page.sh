#!/usr/bin/env bash
# The web page's goals, measured: its weight (gzipped), the time from navigation to its first
# frame, and the CPU of its renderer over SECONDS of the default show beside the desktop
# window's (under Xvfb), in alternating rounds of one run.
#   bench/web-page.sh [SECONDS] [ROUNDS]      (20 s, 3 rounds unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
rounds=${2:-3}
scripts/build.sh release >/dev/null
scripts/build-web.sh >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

echo "==> Weight, gzip -9 (load: $(cut -d' ' -f1-3 /proc/loadavg))"
bench/lib/page-weight.sh build/web

echo "==> First frame after navigation, headless Chromium, 7 loads"
node bench/web/page_measure.mjs first-frame 7

echo "==> CPU over $seconds s of the default show, $rounds alternating rounds"
for round in $(seq "$rounds"); do
    desktop=$(scripts/with-xvfb.sh bash -c \
        "source bench/lib/cpu.sh; cpu_while_running $seconds 2 build/release/oskeva")
    echo "  round $round desktop window: program_cpu=${desktop% *}% xserver_cpu=${desktop#* }%"
    echo "  round $round web page:       $(node bench/web/page_measure.mjs cpu "$seconds")"
done
