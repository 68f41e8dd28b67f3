#!/usr/bin/env bash
# Debian's package checker on the packages: no error and no warning. Its informational
# notes are printed and allowed; docs/packaging.md says why each of them stays.
#   lintian_test.sh PACKAGE_DIR VERSION
set -euo pipefail
package_dir=$1 version=$2
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/install-deps.sh installs it)"; exit 1; }
report=$(lintian --allow-root --display-level '>=info' \
    "$package_dir/oskeva_${version}_amd64.deb" "$package_dir/oskeva-record_${version}_amd64.deb" \
    "$package_dir/libsprites-dev_${version}_amd64.deb" \
    "$package_dir/libsprites-qt-dev_${version}_amd64.deb" 2>&1) ||
    true
echo "$report"
if grep -E '^[EW]: ' <<<"$report" >/dev/null; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
echo "PASS: lintian finds no error and no warning"
