#!/usr/bin/env bash
# What checking the options costs the start, up to where the display is opened: the program
# is run with no display, so it ends there (status 1), in alternating pairs with and without
# --greeting, whose fonts are asked through an offscreen application first. Prints the
# medians and quartiles of the wall-clock times and of the pairs' differences.
# With OTHER (another build of the program), the pairs are OTHER and PROGRAM instead, each
# given --help, then a refused value (--speed 99): what a start that ends before the show
# costs in one build and the other.
#   bench/options-start.sh [PAIRS] [PROGRAM] [OTHER]   (41 pairs, build/release/oskeva)
set -euo pipefail
pairs=${1:-41}
program=${2:-build/release/oskeva}
other=${3:-}
python3 - "$pairs" "$program" "$other" <<'PY'
import os, statistics, subprocess, sys, time
pairs, program, other = int(sys.argv[1]), sys.argv[2], sys.argv[3]
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
def ms(binary, *options):
    start = time.perf_counter()
    subprocess.run([binary, *options], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000
def say(name, values):
    q = statistics.quantiles(values, n=4)
    print(f"{name}: median {statistics.median(values):.2f} ms (quartiles {q[0]:.2f}, {q[2]:.2f})")
if not other:
    plain, greeting = [], []
    for _ in range(pairs):
        plain.append(ms(program, "--speed", "6"))
        greeting.append(ms(program, "--greeting", "HAPPY 2027"))
    say("without --greeting", plain)
    say("with --greeting   ", greeting)
    say("difference        ", [g - p for g, p in zip(greeting, plain)])
    sys.exit()
cases = {"--help": ["--help"], "--speed 99": ["--speed", "99"]}
times = {(case, build): [] for case in cases for build in ("other", "this")}
for _ in range(pairs):
    for case, options in cases.items():
        times[case, "other"].append(ms(other, *options))
        times[case, "this"].append(ms(program, *options))
for case in cases:
    say(f"{case:10} other", times[case, "other"])
    say(f"{case:10} this ", times[case, "this"])
    say(f"{case:10} this - other", [t - o for t, o in zip(times[case, "this"], times[case, "other"])])
PY
