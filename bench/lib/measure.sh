# Medians of CPU over alternating rounds in one virtual X server: sourced by the bench scripts,
# which set SECONDS_EACH, WARMUP and ROUNDS. Sourcing it prepares what is measured.

# Installs what is missing and builds the show and the floor, named by paths relative to the
# project's root, where the measuring side runs too: no spaces to split on.
scripts/install-deps.sh
cmake --build --preset release --target oskeva present_floor >/dev/null 2>&1 ||
    scripts/build.sh release >/dev/null
show=build/release/oskeva
floor=build/release/bench/present_floor

# Prints "LABEL PROGRAM% XSERVER% TOTAL%" lines, the medians over the rounds, for the entries
# ("LABEL|COMMAND ARGS..."), all measured in one X server of SCREEN (WxHxDEPTH).
#   measure SCREEN ENTRY...
measure() {
    local screen=$1; shift
    XVFB_SCREEN=$screen scripts/with-xvfb.sh bench/lib/in-rounds.sh \
        "$SECONDS_EACH" "$WARMUP" "$ROUNDS" "$@" |
        awk '{ n[$1]++; p[$1, n[$1]] = $2; x[$1, n[$1]] = $3; t[$1, n[$1]] = $2 + $3
               if (!($1 in seen)) { seen[$1] = 1; order[++k] = $1 } }
             function median(a, l, m,   v, i, j, c) {
                 for (i = 1; i <= m; i++) v[i] = a[l, i]
                 for (i = 2; i <= m; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) {
                     c = v[j]; v[j] = v[j - 1]; v[j - 1] = c }
                 return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2 }
             END { for (i = 1; i <= k; i++) { l = order[i]
                       printf "%s %.2f %.2f %.2f\n", l, median(p, l, n[l]), median(x, l, n[l]),
                              median(t, l, n[l]) } }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
row() { printf '%-30s %8s%% %8s%% %8s%%   %s\n' "$@"; }
