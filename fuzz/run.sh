#!/usr/bin/env bash
# Runs the engine's fuzz target for a bounded time on a copy of the committed corpus and ends
# with one line: executions and findings. Exits non-zero on any finding.
#   fuzz/run.sh            FUZZ_SECONDS (default 300) on FUZZ_JOBS processes (default: cores, at most 2)
#   FUZZ_RUNS=N            each process also stops after N executions (default: no limit)
#   FUZZ_MAX_LEN=N         inputs of at most N bytes (default 1024: about a hundred engine calls)
# Build it first: scripts/build.sh fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

target=build/fuzz/fuzz/engine_fuzz
seconds=${FUZZ_SECONDS:-300}
jobs=${FUZZ_JOBS:-$(($(nproc) < 2 ? $(nproc) : 2))}
runs=${FUZZ_RUNS:--1}
# Left alone, libFuzzer lets inputs grow to 4 KB and each execution costs more as they grow:
# with no cap, a 20-minute run averaged 245 executions a second per process against about
# 1 000 in its first seconds. A hundred calls reach every command and their combinations.
max_len=${FUZZ_MAX_LEN:-1024}
run=build/fuzz/run
[ -x "$target" ] || { echo "fuzz: $target is missing; run scripts/build.sh fuzz" >&2; exit 2; }

# New inputs go to the copy, so that a run never changes the committed corpus; the findings
# stay in $run/findings until the next run.
rm -rf "$run"
mkdir -p "$run/corpus" "$run/findings"
cp fuzz/corpus/* "$run/corpus/"

# Each input allocates a few tens of kilobytes: a small quarantine still holds every block an
# input frees, and keeps the memory warm (the default 256 MB halves the speed).
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}
# Fontconfig keeps the patterns of fonts it was asked for until the process ends.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen

# Measured, not FUZZ_SECONDS: with FUZZ_RUNS the processes may stop long before it.
started=$SECONDS
pids=()
for ((j = 1; j <= jobs; ++j)); do
    "$target" -max_total_time="$seconds" -runs="$runs" -max_len="$max_len" -timeout=10 \
        -print_final_stats=1 \
        -artifact_prefix="$run/findings/" "$run/corpus" >"$run/job$j.log" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=$((failed + 1))
done

executions=$(awk '/^stat::number_of_executed_units:/ { n += $2 } END { print n + 0 }' \
    "$run"/job*.log)
findings=$(find "$run/findings" -type f \
    \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
# A process that failed without leaving an input behind is a finding too.
[ "$findings" -eq 0 ] && [ "$failed" -gt 0 ] && findings=$failed

if [ "$findings" -gt 0 ]; then
    grep -h -A3 -E '^(==[0-9]+==ERROR|.*runtime error)' "$run"/job*.log | head -40 >&2 || true
    ls "$run/findings" >&2
fi
echo "fuzz: $executions executions in $((SECONDS - started))s on $jobs jobs, $findings findings" \
    "(logs and findings in $run)"
[ "$findings" -eq 0 ]
