#!/usr/bin/env bash
# How fast --record films the show against real time, how large its files are and how much
# memory it takes: records SECONDS of the show (same seed each time) at the scene's size, at
# 1920 x 1080 and at 3840 x 2160, ROUNDS times each in alternating order, under
# /usr/bin/time -v, and prints for each size the median speed (seconds of show per second of
# wall time), the CPU time it took (user and system, all threads: on a busy machine the wall
# time measures the others too), the median peak memory and the file's size.
# With OTHER, the path of another build's program (its oskeva-record.so beside it), each
# round records with that program too, right after this build's, and both are printed: a
# before and after measured under the same load.
#   bench/record-speed.sh [SECONDS] [ROUNDS] [EXTENSION] [OTHER]     defaults: 20 3 mp4
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20} rounds=${2:-3} extension=${3:-mp4} other=${4:-}
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target oskeva oskeva-record >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

programs=(build/release/oskeva) names=(this)
[ -z "$other" ] || { programs+=("$other") names+=(other); }
sizes=(scene 1920x1080 3840x2160)
for ((round = 1; round <= rounds; round++)); do
    for size in "${sizes[@]}"; do
        for i in "${!programs[@]}"; do
            file=$out/$size.$extension
            /usr/bin/time -v -o "$out/time" "${programs[$i]}" --record "$file" --size "$size" \
                --duration "$seconds" --seed 20251231 --sound 2>/dev/null
            wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0;
                       for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$out/time")
            rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$out/time")
            cpu=$(awk -F': ' '/User time|System time/ {t += $2} END {printf "%.2f", t}' "$out/time")
            speed=$(awk -v s="$seconds" -v w="$wall" 'BEGIN {printf "%.2f", s / w}')
            echo "${names[$i]} $size $speed $rss $(stat -c %s "$file") $cpu"
        done
    done
done >"$out/runs"

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
column() { awk -v n="$1" -v s="$2" -v c="$3" '$1 == n && $2 == s {print $c}' "$out/runs" | median; }
printf '%-6s %-10s %12s %10s %14s %12s\n' build size "x real time" "CPU s" "peak memory" "file"
for name in "${names[@]}"; do
    for size in "${sizes[@]}"; do
        printf '%-6s %-10s %11sx %10s %11d MB %9.1f MB\n' "$name" "$size" \
            "$(column "$name" "$size" 3)" "$(column "$name" "$size" 6)" \
            $(($(column "$name" "$size" 4) / 1024)) \
            "$(awk -v b="$(column "$name" "$size" 5)" 'BEGIN {print b / 1e6}')"
    done
done
echo "($seconds s of show, $extension, median of $rounds rounds; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo " all runs: build, size, speed, KB, bytes, CPU s)"
sed 's/^/  /' "$out/runs"
