#!/usr/bin/env bash
# Runs COMMAND in a virtual X server of its own (1024 x 768 x 24 unless XVFB_SCREEN says
# otherwise; sizes separated by spaces make one X screen each, :N.0, :N.1 ...). The server
# picks a free display itself (-displayfd), so runs side by side never race for one, as
# xvfb-run -a can. The command sees DISPLAY and XVFB_PID. The server does not reset when
# its last client leaves (-noreset): a program started right after another has quit would
# otherwise meet a server that refuses it while it resets, which a busy machine makes
# likely.
#   scripts/with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/display"
screens=()
for size in ${XVFB_SCREEN:-1024x768x24}; do screens+=(-screen "$((${#screens[@]} / 3))" "$size"); done
Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset 3>"$fifo_dir/display" \
    2>"$fifo_dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
if ! read -r -t 30 number <"$fifo_dir/display"; then
    echo "the virtual X server did not start:" >&2
    cat "$fifo_dir/log" >&2
    exit 1
fi
# Qt wants a runtime directory; a private one keeps its warning out of reports.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$fifo_dir}
DISPLAY=":$number" XVFB_PID=$server "$@"
