#!/usr/bin/env bash
# The page's goals as a phone and beside its floor and its peer: its weight (gzipped); as a
# slow phone (phone emulation, the CPU throttled 6 x) its first visible pixel, frame events a
# second and longest task; the first visible pixel beside fireworks-js's, fresh loads in turn;
# and all of the browser's CPU beside the floor page's (bench/web/floor), in alternating rounds.
# fireworks-js is installed for this benchmark only (bench/web/peer), never into the page.
#   bench/web-phone.sh [LOADS] [SECONDS] [ROUNDS]      (7 loads, 20 s, 4 rounds unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
loads=${1:-7}
seconds=${2:-20}
rounds=${3:-4}
scripts/build-web.sh >/dev/null
[ -d tests/page/node_modules ] || npm ci --prefix tests/page --no-audit --no-fund >/dev/null
[ -d bench/web/peer/node_modules ] || npm ci --prefix bench/web/peer --no-audit --no-fund >/dev/null

echo "==> Weight, gzip -9 (load: $(cut -d' ' -f1-3 /proc/loadavg))"
bench/lib/page-weight.sh build/web | tail -n 1

echo "==> A slow phone"
node bench/web/phone_measure.mjs slow-phone "$loads" "$seconds"
echo "==> Beside fireworks-js"
node bench/web/phone_measure.mjs peer "$loads"
node bench/web/phone_measure.mjs peer "$loads" phone
echo "==> Beside the floor"
node bench/web/phone_measure.mjs floor "$seconds" "$rounds"
echo "  (load at the end: $(cut -d' ' -f1-3 /proc/loadavg))"
