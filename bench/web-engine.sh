#!/usr/bin/env bash
# The engine's busiest moments natively and in WebAssembly, the same benchmark source compiled
# both ways with the same stand-in for Google Benchmark (bench/web/benchmark/benchmark.h), run
# in Node's V8 (Chromium's engine): one tick of 8 pools of 101 sparks (FrameCycleShowPeak), and
# a display frame of six such ticks with every copy run (FrameEventShowPeak/0) or inside a
# frame of the album (FrameEventShowPeak/1).
#   bench/web-engine.sh [ROUNDS]     (5 unless given; FRAMES=N sets the frames of a run)
# Each round runs each build for N and for 2N frames and counts the process's CPU time: the
# difference over N is a warm frame, start-up and the code's first compilation cancelled. The
# builds take turns, round after round; the medians are printed, with their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
frames=${FRAMES:-2000}
out=build/bench-web
mkdir -p "$out"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

flags=(-std=c++20 -O3 -DNDEBUG -Iengine/include -Iengine -Ibench/web)
sources=(engine/*.cpp bench/engine_bench.cpp)
echo "==> Building both ways (-O3)"
g++ "${flags[@]}" "${sources[@]}" -o "$out/engine_bench_native"
# Node runs the module synchronously: its fetch() cannot read a local file.
em++ "${flags[@]}" "${sources[@]}" -o "$out/engine_bench.js" -sALLOW_MEMORY_GROWTH=1 \
    -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0

echo "==> $rounds rounds, $frames and $((2 * frames)) frames each (load: $(cut -d' ' -f1-3 /proc/loadavg))"
python3 - "$out" "$rounds" "$frames" <<'PY'
import resource, statistics, subprocess, sys
out, rounds, frames = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
builds = {"native": [f"{out}/engine_bench_native"], "wasm": ["node", f"{out}/engine_bench.js"]}
cases = {"FrameCycleShowPeak$": frames, "FrameEventShowPeak/0": frames // 6,
         "FrameEventShowPeak/1": frames // 6}
def cpu(command, case, n):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command + [f"--benchmark_filter={case}", f"--benchmark_iterations={n}"],
                   check=True, stdout=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
per_frame = {(case, name): [] for case in cases for name in builds}
for r in range(rounds):
    for case, n in cases.items():
        for name, command in builds.items():
            once, twice = cpu(command, case, n), cpu(command, case, 2 * n)
            per_frame[case, name].append((twice - once) / n * 1e6)
            print(f"round {r + 1} {case:22} {name:6} {per_frame[case, name][-1]:8.0f} us of CPU")
medians = {key: statistics.median(values) for key, values in per_frame.items()}
for (case, name), value in medians.items():
    values = per_frame[case, name]
    print(f"median {case:22} {name:6} {value:8.0f} us (rounds {min(values):.0f}..{max(values):.0f})")
for case in cases:
    print(f"{case:22} wasm / native: {medians[case, 'wasm'] / medians[case, 'native']:.2f}")
for name in builds:
    share = medians["FrameEventShowPeak/1", name] / medians["FrameEventShowPeak/0", name]
    print(f"{name:6} a frame of the album against every copy run: {share:.2f}")
PY
