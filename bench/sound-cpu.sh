#!/usr/bin/env bash
# What the sound costs in the real program: runs the release build under Xvfb for SECONDS
# without sound and with --sound, the sound going through OpenAL's file backend into
# /dev/null (this machine may have no sound card; the backend mixes as a device would), and
# reports the program's CPU in % of one core, alternating the two ROUNDS times.
#   bench/sound-cpu.sh [SECONDS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20} rounds=${2:-3}
scripts/build.sh release >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
conf=$(mktemp)
trap 'rm -f "$conf"' EXIT
printf '[general]\nsample-type = int16\n[wave]\nfile = /dev/null\n' >"$conf"
export ALSOFT_CONF=$conf ALSOFT_DRIVERS=wave

inner=$(mktemp)
trap 'rm -f "$conf" "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
source "$CPU_LIB"
read -r program_cpu _ < <(cpu_while_running "$1" 3 "${@:2}")
echo "$program_cpu"
INNER

for round in $(seq "$rounds"); do
    off=$(CPU_LIB=$PWD/bench/lib/cpu.sh scripts/with-xvfb.sh bash "$inner" "$seconds" \
        build/release/oskeva --seed 7)
    on=$(CPU_LIB=$PWD/bench/lib/cpu.sh scripts/with-xvfb.sh bash "$inner" "$seconds" \
        build/release/oskeva --seed 7 --sound)
    echo "round $round: sound off ${off}%  sound on ${on}%"
done
