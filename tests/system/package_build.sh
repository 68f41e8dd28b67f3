#!/usr/bin/env bash
# Builds the Debian packages from BUILD_DIR into OUT_DIR (emptied first), as a release
# would: cpack in the build tree.
#   package_build.sh BUILD_DIR OUT_DIR
set -euo pipefail
build_dir=$1 out_dir=$2
for tool in cpack dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
rm -rf "$out_dir"
mkdir -p "$out_dir"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out_dir" >"$out_dir/cpack.log" 2>&1 ||
    { cat "$out_dir/cpack.log"; exit 1; }
ls "$out_dir"/*.deb
