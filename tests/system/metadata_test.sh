#!/usr/bin/env bash
# Checks the files that tell the desktop about the program, each with the tool its readers
# use, and that the manual and the screen saver's settings know every option the program has.
#   metadata_test.sh desktop|metainfo SOURCE_DIR
#   metadata_test.sh manual|screensaver SOURCE_DIR PATH/TO/oskeva
set -euo pipefail
check=$1 source_dir=$2 program=${3:-}
packaging=$source_dir/packaging
fail() { echo "FAIL: $*"; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (scripts/install-deps.sh installs it)"; }

# The long options that --help lists, without their dashes.
help_options() { "$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | sed 's/.*--//'; }

case "$check" in
desktop)
    need desktop-file-validate
    # Hints (a reserved category without a main one is what screen-saver entries are) pass;
    # warnings and errors do not.
    out=$(desktop-file-validate "$packaging/oskeva.desktop" "$packaging/screensaver/oskeva.desktop" 2>&1) ||
        fail "desktop-file-validate: $out"
    ! grep -E ': (error|warning): ' <<<"$out" || fail "desktop entries have warnings"
    ;;
metainfo)
    need appstreamcli
    appstreamcli validate --no-net "$packaging/org.oskeva.Oskeva.metainfo.xml" ||
        fail "the AppStream metadata does not validate"
    ;;
manual)
    need man
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l "$packaging/oskeva.6" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings: $warnings"
    for option in $(help_options); do
        grep -qF -- "\\-\\-${option//-/\\-}" "$packaging/oskeva.6" ||
            fail "the manual does not describe --$option"
    done
    ;;
screensaver)
    need xmllint
    xmllint --noout --relaxng "$packaging/screensaver/screensaver.rng" \
        "$packaging/screensaver/oskeva.xml" || fail "the screen saver's settings do not validate"
    # Every setting it offers is an option the program knows.
    options=$(help_options)
    for option in $(grep -oE -- '--[a-z-]+' "$packaging/screensaver/oskeva.xml" | sed 's/^--//' | sort -u); do
        grep -qx -- "$option" <<<"$options" || fail "the screen saver's settings use unknown --$option"
    done
    ;;
*) fail "unknown check $check" ;;
esac
echo "PASS: $check"
