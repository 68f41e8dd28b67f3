#!/usr/bin/env bash
# Configures (once) and builds one preset: scripts/build.sh release|debug|asan
set -euo pipefail
preset=${1:-release}
cd "$(dirname "$0")/.."
[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
