#!/usr/bin/env bash
# Installs the Debian packages of the named sets, only those that are missing.
#   scripts/install-deps.sh [SET...]          SET: show shot test web fuzz
#   scripts/install-deps.sh --list [SET...]   prints the sets' packages, one a line
# Without a set: show, shot, test and web, everything building and testing need.
#   show  building the program and running it on a desktop (what ./run.sh asks for)
#   shot  a picture of the window under a virtual X server (./run.sh --screenshot)
#   test  the tests, the benchmarks and the packaging checks, and the web tests' npm modules
#   web   building the web page, and its npm modules (./run.sh --web)
#   fuzz  clang with its fuzzer and sanitizer runtimes
set -euo pipefail
here=$(dirname "$0")

show_set=(cmake g++ ninja-build qt6-base-dev
          # the text the show draws, in the font it names (Arial's metrics), found by fontconfig
          fonts-liberation fontconfig
          # the zones --zone counts in, read by Qt's time zones
          tzdata
          # the screen saver asks the X server about a foreign window; the scene reaches the
          # window through shared memory, zoomed by the server's Render
          libxcb1-dev libx11-dev libxcb-shm0-dev libxcb-render0-dev
          # sound, when asked for: OpenAL's headers (the library is opened at run time)
          libopenal-dev
          # recording: FFmpeg's libraries for the module the program opens when it records
          pkg-config libavcodec-dev libavformat-dev libavutil-dev libswresample-dev)
shot_set=(xvfb xauth x11-utils imagemagick)
test_set=(libgtest-dev libbenchmark-dev
          # the greeting's tests in Hebrew and Arabic
          fonts-dejavu-core
          xvfb xauth x11-apps x11-utils imagemagick xdotool ccache
          # the Debian packages and the files the desktop reads: built, checked, validated
          dpkg-dev file lintian appstream desktop-file-utils libxml2-utils man-db groff-base
          # the bench scripts count wake-ups and system calls, and profile the running show
          strace linux-perf
          # the ffmpeg tool that the tests decode recordings with
          ffmpeg
          # the check of the show's include layers
          python3
          # Chromium runs the page's tests, driven from Node
          chromium)
# Debian's Emscripten compiles the show; ImageMagick makes the page's icons; run.sh --web
# serves the page with Python.
web_set=(emscripten imagemagick python3)
fuzz_set=(clang libclang-rt-14-dev)

# Node and npm drive Emscripten and the page's tests; a Node that came from elsewhere (with
# its own npm) is kept.
node_packages() {
    command -v node >/dev/null || echo nodejs
    command -v npm >/dev/null || echo npm
}

packages_of() {
    case "$1" in
        show) printf '%s\n' "${show_set[@]}" ;;
        shot) printf '%s\n' "${shot_set[@]}" ;;
        test) printf '%s\n' "${test_set[@]}"; node_packages ;;
        web) printf '%s\n' "${web_set[@]}"; node_packages ;;
        fuzz) printf '%s\n' "${fuzz_set[@]}" ;;
        *) echo "install-deps.sh: no set \"$1\" (show, shot, test, web, fuzz)" >&2; return 2 ;;
    esac
}

# The npm modules a set needs, at the versions their lock files pin: the page's for the page,
# Playwright for its tests.
npm_folders_of() {
    case "$1" in
        test) echo "$here/../tests/page" ;;
        web) [ -f "$here/../show/page/package-lock.json" ] && echo "$here/../show/page" ;;
    esac
    return 0
}

install_npm_modules() {
    local dir=$1
    [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
    echo "Installing the npm modules of $dir/package-lock.json"
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
}

list=false
if [ "${1:-}" = --list ]; then list=true; shift; fi
sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(show shot test web)
for set in "${sets[@]}"; do packages_of "$set" >/dev/null || exit 2; done

wanted=()
for set in "${sets[@]}"; do
    mapfile -t -O "${#wanted[@]}" wanted < <(packages_of "$set")
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk 'NF && !seen[$0]++')
if $list; then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for set in "${sets[@]}"; do
    while read -r dir; do
        [ -n "$dir" ] && install_npm_modules "$dir"
    done < <(npm_folders_of "$set")
done
exit 0
