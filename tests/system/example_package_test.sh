#!/usr/bin/env bash
# Installs the engine from BUILD_DIR into a scratch prefix, builds the example against the
# installed package as an outside project would, and runs it for a few frames offscreen.
#   example_package_test.sh SOURCE_DIR BUILD_DIR "CXX_FLAGS"
set -euo pipefail
source_dir=$1 build_dir=$2 flags=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
test -f "$scratch/prefix/lib/cmake/Sprites/SpritesConfig.cmake" || test -f "$scratch/prefix/lib/x86_64-linux-gnu/cmake/Sprites/SpritesConfig.cmake"
test -x "$scratch/prefix/bin/oskeva"
test -f "$scratch/prefix/share/applications/oskeva.desktop"
test -f "$scratch/prefix/share/icons/hicolor/64x64/apps/oskeva.png"

cmake -S "$source_dir/examples/bouncing" -B "$scratch/build" -G Ninja \
      -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$scratch/build" >/dev/null
QT_QPA_PLATFORM=offscreen timeout 30 "$scratch/build/bouncing" --frames 30
echo "example built against the installed package and ran 30 frames"
