#!/usr/bin/env bash
# Configures the checkout as a packager or an IDE does, with CMake's default generator and no
# preset, and builds the targets that write generated sources into folders of their own.
#   plain_build_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A generator chosen in the environment would hide what the default one does.
env -u CMAKE_GENERATOR cmake -S "$source_dir" -B "$scratch" >"$scratch.log" 2>&1 ||
    { cat "$scratch.log"; rm -f "$scratch.log"; exit 1; }
rm -f "$scratch.log"
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$scratch/CMakeCache.txt")
[ "$generator" = "Unix Makefiles" ] || { echo "FAIL: configured with $generator"; exit 1; }
cmake --build "$scratch" -j2 --target embedded_pictures oskeva_docs >"$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log"; exit 1; }
test -s "$scratch/generated/pictures/embedded_pictures.cpp"
echo "the default generator builds the generated pictures and the packages' documents"
