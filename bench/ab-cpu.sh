#!/usr/bin/env bash
# The CPU time (user + system) of two whole commands, run in turn, pair after pair, and the
# median of the pairs' ratios: pairing keeps the ratio meaningful while the machine's speed
# drifts. For two builds of a benchmark, such as this build's show_bench against another's:
#   bench/ab-cpu.sh [PAIRS] -- COMMAND_A... -- COMMAND_B...      (PAIRS: 9 unless given)
#   QT_QPA_PLATFORM=offscreen bench/ab-cpu.sh 11 -- build/release/bench/show_bench \
#       -- ../other/build/release/bench/show_bench
set -euo pipefail
pairs=9
if [ "${1:-}" != "--" ]; then pairs=$1; shift; fi
[ "${1:-}" = "--" ] || { echo "usage: $0 [PAIRS] -- COMMAND_A... -- COMMAND_B..." >&2; exit 2; }
shift
python3 - "$pairs" "$@" <<'PY'
import resource, statistics, subprocess, sys
pairs, words = int(sys.argv[1]), sys.argv[2:]
cut = words.index("--")
commands = {"A": words[:cut], "B": words[cut + 1:]}
def cpu(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
cpu(commands["A"]), cpu(commands["B"])  # warm-up, not counted
times = {"A": [], "B": []}
for _ in range(pairs):
    for name, command in commands.items():
        times[name].append(cpu(command))
ratios = sorted(a / b for a, b in zip(times["A"], times["B"]))
for name, values in times.items():
    print(f"{name}: CPU {statistics.median(values):.3f} s (median of {pairs}, "
          f"{min(values):.3f}..{max(values):.3f})")
print(f"A/B: {statistics.median(ratios):.3f} (pairs {ratios[0]:.3f}..{ratios[-1]:.3f})")
PY
