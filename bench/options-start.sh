#!/usr/bin/env bash
# What checking the options costs the start, up to where the display is opened: the program
# is run with no display, so it ends there (status 1), in alternating pairs with and without
# --greeting, whose fonts are asked through an offscreen application first. Prints the
# medians and quartiles of the wall-clock times and of the pairs' differences.
#   bench/options-start.sh [PAIRS] [PROGRAM]       (41 pairs, build/release/oskeva)
set -euo pipefail
pairs=${1:-41}
program=${2:-build/release/oskeva}
python3 - "$pairs" "$program" <<'PY'
import os, statistics, subprocess, sys, time
pairs, program = int(sys.argv[1]), sys.argv[2]
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
def ms(*options):
    start = time.perf_counter()
    subprocess.run([program, *options], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000
plain, greeting = [], []
for _ in range(pairs):
    plain.append(ms("--speed", "6"))
    greeting.append(ms("--greeting", "HAPPY 2027"))
def say(name, values):
    q = statistics.quantiles(values, n=4)
    print(f"{name}: median {statistics.median(values):.2f} ms (quartiles {q[0]:.2f}, {q[2]:.2f})")
say("without --greeting", plain)
say("with --greeting   ", greeting)
say("difference        ", [g - p for g, p in zip(greeting, plain)])
PY
