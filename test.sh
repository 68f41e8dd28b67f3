#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
#   ./test.sh          release build
#   ./test.sh --asan   AddressSanitizer + UndefinedBehaviorSanitizer build
#   ./test.sh --fuzz   the engine's fuzz target (clang, libFuzzer, ASan + UBSan) for
#                      FUZZ_SECONDS (default 300) on FUZZ_JOBS processes (default 2)
#   ./test.sh --soak [--ticks N] [--seed S]
#                      the long soak of the whole show (a million ticks by default), in the
#                      release build for its memory, then under LeakSanitizer for leaks
set -euo pipefail
cd "$(dirname "$0")"
preset=release
case "${1:-}" in
    "") ;;
    --asan) preset=asan ;;
    --fuzz)
        scripts/install-deps.sh show fuzz
        scripts/build.sh fuzz
        exec fuzz/run.sh ;;
    --soak)
        shift
        scripts/install-deps.sh show test
        scripts/build.sh release
        scripts/build.sh asan
        exec scripts/soak.sh "$@" ;;
    *) echo "usage: ./test.sh [--asan | --fuzz | --soak [--ticks N] [--seed S]]" >&2; exit 2 ;;
esac
# The page is built and tested in the release build only.
if [ "$preset" = release ]; then scripts/install-deps.sh; else scripts/install-deps.sh show shot test; fi
scripts/build.sh "$preset"
# The web page's tests in a real browser compare it with this build; the core's tests, built by
# the page's compiler, run under Node.
if [ "$preset" = release ]; then scripts/build-web.sh --core-tests; fi
ctest --preset "$preset" -j2
