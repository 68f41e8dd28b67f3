#!/usr/bin/env bash
# What the real program reads before it gets to the show: a start that ends at the options
# (--help, --version, a refused value) opens nothing of the time zone database, which only
# a zone asked about needs; a zone given is still read, taken or refused.
#   tests/system/start_reads_test.sh PATH/TO/oskeva
set -euo pipefail
program=${1:?"usage: start_reads_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test strace

zone_files=${TZDIR:-/usr/share/zoneinfo}
# LeakSanitizer cannot run under ptrace: a sanitizer build is traced without it (its leaks are
# checked by every other run of the program).
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")

# Runs the program with ARGS and no display, under strace; it must end with STATUS. Sets
# $opened to how many files of the zone database it opened.
run_traced() {
    local status=$1 got=0
    shift
    timeout 20 strace -f -qq -e trace=open,openat -o "$work/trace" \
        "${no_display[@]}" "$program" "$@" >/dev/null 2>"$work/err" || got=$?
    [ "$got" -eq "$status" ] || fail "$*: status $got, expected $status; $(head -3 "$work/err")"
    opened=$(grep -c -- "\"$zone_files/" "$work/trace" || true)
}

reads_no_zone() { # STATUS ARGS...
    run_traced "$@"
    [ "$opened" -eq 0 ] || fail "${*:2} opened $opened files of the zone database"
}
reads_no_zone 0 --help
reads_no_zone 0 --version
reads_no_zone 2 --speed 99
reads_no_zone 2 --greeting $'A\x01'

run_traced 1 --countdown --zone Australia/Sydney
[ "$opened" -gt 0 ] || fail "--zone Australia/Sydney was taken without reading the database"
grep -q "no window can open" "$work/err" || fail "--zone Australia/Sydney: $(cat "$work/err")"
run_traced 2 --zone Sydney
grep -q 'not "Sydney"' "$work/err" || fail "--zone Sydney: $(cat "$work/err")"
echo "PASS: --help, --version and refusals read no zone; zones given are read, taken or refused"
