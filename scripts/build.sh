#!/usr/bin/env bash
# Configures (once) and builds one preset: scripts/build.sh release|debug|asan
set -euo pipefail
preset=${1:-release}
cd "$(dirname "$0")/.."
cache=build/$preset/CMakeCache.txt
if [ ! -f "$cache" ]; then
    cmake --preset "$preset" >/dev/null
elif grep -q '^OSKEVA_TESTS:BOOL=OFF' "$cache" && [ "$preset" = release ]; then
    # Configured by ./run.sh for the show alone: the tests and benchmarks join the same build.
    cmake --preset "$preset" -DOSKEVA_TESTS=ON -DOSKEVA_BENCH=ON >/dev/null
fi
cmake --build --preset "$preset"
