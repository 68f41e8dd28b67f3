#!/usr/bin/env bash
# "Save video…" on the page, measured: ten seconds of a seeded show with its greeting and
# sound filmed in headless Chromium at the scene's size, twice it and 1280 x 720, in
# alternating rounds; the factor against real time and the PSNR of a picture against the
# still picture of its moment. Also the page's first load without the video's modules.
#   bench/web-video.sh [ROUNDS]      (5 rounds unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
scripts/build-web.sh >/dev/null

echo "==> First load, gzip -9, without the modules loaded on demand (load: $(cut -d' ' -f1-3 /proc/loadavg))"
bench/lib/page-weight.sh build/web | tail -n 1
echo "  on demand:"
bench/lib/page-weight.sh --on-demand build/web

echo "==> 10 s of show filmed, $rounds alternating rounds (load: $(cut -d' ' -f1-3 /proc/loadavg))"
node bench/web/video_measure.mjs "$rounds"
echo "  (load after: $(cut -d' ' -f1-3 /proc/loadavg))"
