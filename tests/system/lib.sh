# What the tests that start the real program, or ./run.sh, share. Sourced by a test itself,
# which calls begin_system_test, and again by a script it runs inside a virtual X server,
# which uses fail.

# A scratch folder in $work, removed at exit; the tools the test needs, or a clear failure;
# and the one leak the sanitizer build must not count: the system's D-Bus library, loaded
# by Qt's X11 platform, keeps a buffer to the end that is not ours to free.
begin_system_test() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export SYSTEM_TEST_LIB=${BASH_SOURCE[0]}
}

# Ends the test with a reason, and the program under test ($pid, when started) with it.
fail() {
    echo "FAIL: $*"
    if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    exit 1
}

# Sets $id to the show's window once it has appeared, within SECONDS; fails when the program
# ($pid) ends first or the window does not come.
wait_for_window() {
    local seconds=$1 tries
    id=""
    for ((tries = seconds * 5; tries > 0; --tries)); do
        id=$(xwininfo -root -tree 2>/dev/null | awk '/"Oskeva - Tarvel"/ {print $1; exit}')
        [ -n "$id" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
        sleep 0.2
    done
    fail "no window \"Oskeva - Tarvel\" within $seconds s"
}

# Runs COMMAND, which must end within 20 s with status 1 and one line on stderr that says
# WHAT: how the program turns down what it cannot work with.
expect_refusal() {
    local what=$1 status=0
    shift
    timeout 20 "$@" >"$work/refusal.out" 2>"$work/refusal.err" || status=$?
    [ "$status" -eq 1 ] || fail "${*:2} ($what): status $status, expected 1; $(head -3 "$work/refusal.err")"
    [ "$(wc -l <"$work/refusal.err")" -eq 1 ] && grep -q "$what" "$work/refusal.err" ||
        fail "${*:2} ($what) printed: $(head -5 "$work/refusal.err")"
}

# A scratch copy of the checkout, $checkout, holding run.sh and the scripts named from
# scripts/, and $stubs, a folder for the front of PATH whose commands, written by stub, stand
# in for the machine's: so run.sh runs as on a user's machine without installing or building.
#   scratch_checkout SOURCE_DIR [SCRIPT...]
scratch_checkout() {
    local source_dir=$1 script
    shift
    checkout=$work/checkout stubs=$work/stubs
    mkdir -p "$checkout/scripts" "$stubs"
    cp "$source_dir/run.sh" "$checkout/"
    for script in "$@"; do cp "$source_dir/scripts/$script" "$checkout/scripts/"; done
}

# A command NAME in $stubs that runs the shell text BODY.
#   stub NAME BODY
stub() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}
