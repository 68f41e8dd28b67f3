#!/usr/bin/env bash
# What the sound costs in the real program: runs the release build under Xvfb without sound
# and with --sound, the sound going through OpenAL's file backend into /dev/null (a machine
# without a sound card has no other device; the backend mixes as a device would), lets each
# settle for 5 s and reports the CPU of each thread over the next SECONDS, in % of one core.
# The sound's cost is its threads: ours ("oskeva-sound") and the mixing thread OpenAL starts
# from it, which takes its name.
#   bench/sound-cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target oskeva >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
conf=$(mktemp) inner=$(mktemp)
trap 'rm -f "$conf" "$inner"' EXIT
printf '[general]\nsample-type = int16\n[wave]\nfile = /dev/null\n' >"$conf"
export ALSOFT_CONF=$conf ALSOFT_DRIVERS=wave

cat >"$inner" <<'INNER'
set -euo pipefail
seconds=$1; shift
ticks() { for t in /proc/"$1"/task/*; do echo "${t##*/} $(tr ' ' _ <"$t/comm") $(awk '{print $14 + $15}' "$t/stat")"; done | sort; }
"$@" >/dev/null 2>&1 & pid=$!
sleep 5
before=$(ticks "$pid")
sleep "$seconds"
after=$(ticks "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true
join <(echo "$before") <(echo "$after") | awk -v pid="$pid" -v s="$seconds" -v hz="$(getconf CLK_TCK)" '
    { pct = 100 * ($5 - $3) / hz / s; total += pct
      name = $1 == pid ? "main" : ($2 == "oskeva-sound" ? "sound" : "other")
      part[name] += pct }
    END { printf "total %.2f%%  main %.2f%%  sound threads %.2f%%  other threads %.2f%%\n",
                 total, part["main"], part["sound"], part["other"] }'
INNER

for sound in "" --sound; do
    printf '%-8s ' "${sound:-no sound}"
    scripts/with-xvfb.sh bash "$inner" "$seconds" build/release/oskeva --seed 7 $sound
done
