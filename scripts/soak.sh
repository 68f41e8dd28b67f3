#!/usr/bin/env bash
# Runs the soak of the whole show twice with one seed, so both runs see the same user:
# in the release build, where resident memory means what it says, and in the sanitizer build,
# where LeakSanitizer checks what is left when the window has closed.
#   scripts/soak.sh [--ticks N] [--seed S]     (after scripts/build.sh release and asan)
set -euo pipefail
cd "$(dirname "$0")/.."
args=("$@")
[[ " ${args[*]} " == *" --seed "* ]] || args+=(--seed "$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')")

echo "== release build: invariants and memory"
build/release/tests/soak/show_soak "${args[@]}"
echo
echo "== AddressSanitizer + LeakSanitizer build: invariants, memory errors, leaks at exit"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/soak/lsan.supp:print_suppressions=1" \
    build/asan/tests/soak/show_soak "${args[@]}"
echo "no leaks"
