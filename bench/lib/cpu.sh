# What a program costs in a virtual X server, from /proc: sourced by the bench scripts, run
# inside scripts/with-xvfb.sh (which sets XVFB_PID).

# User + system time of a process so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Ticks spent over SECONDS as a percentage of one core.
cpu_percent() {
    awk -v t="$1" -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# Starts COMMAND, lets it settle for WARMUP seconds (start-up is not what is measured), then
# prints the program's and the X server's CPU over the next SECONDS as "PROGRAM XSERVER" (in %
# of one core), and ends the program.
#   cpu_while_running SECONDS WARMUP COMMAND [ARGS...]
cpu_while_running() {
    local seconds=$1 warmup=$2; shift 2
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$warmup"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$1 ended before it could be measured" >&2
        return 1
    fi
    local p0 x0 p1 x1
    p0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$XVFB_PID")
    sleep "$seconds"
    p1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$XVFB_PID")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    echo "$(cpu_percent $((p1 - p0)) "$seconds") $(cpu_percent $((x1 - x0)) "$seconds")"
}
