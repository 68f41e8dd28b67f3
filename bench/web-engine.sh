#!/usr/bin/env bash
# The engine's busiest frame (BM_FrameCycleShowPeak: 8 pools of 101 sparks) natively and in
# WebAssembly, the same benchmark source compiled both ways with the same stand-in for Google
# Benchmark (bench/web/benchmark/benchmark.h), run in Node's V8 (Chromium's engine).
#   bench/web-engine.sh [ROUNDS]     (5 unless given)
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
def cpu(command, n):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command + ["--benchmark_filter=FrameCycleShowPeak$",
                              f"--benchmark_iterations={n}"], check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
per_frame = {name: [] for name in builds}
for r in range(rounds):
    for name, command in builds.items():
        once, twice = cpu(command, frames), cpu(command, 2 * frames)
        per_frame[name].append((twice - once) / frames * 1e6)
        print(f"round {r + 1} {name:6} {per_frame[name][-1]:8.0f} us of CPU a frame")
medians = {name: statistics.median(values) for name, values in per_frame.items()}
for name, value in medians.items():
    spread = f"{min(per_frame[name]):.0f}..{max(per_frame[name]):.0f}"
    print(f"median {name:6} {value:8.0f} us a frame (rounds {spread})")
print(f"wasm / native: {medians['wasm'] / medians['native']:.2f}")
PY
