#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
#   ./test.sh          release build
#   ./test.sh --asan   AddressSanitizer + UndefinedBehaviorSanitizer build
set -euo pipefail
cd "$(dirname "$0")"
preset=release
case "${1:-}" in
    "") ;;
    --asan) preset=asan ;;
    *) echo "usage: ./test.sh [--asan]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh "$preset"
ctest --preset "$preset" -j2
