#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#   scripts/install-deps.sh        what building and testing need
#   scripts/install-deps.sh fuzz   and clang with its fuzzer and sanitizer runtimes
set -euo pipefail

packages=(cmake g++ ninja-build qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation
          # the greeting's tests in Hebrew and Arabic
          fonts-dejavu-core
          # the zones --zone counts in, read by Qt's time zones, and the daylight-saving
          # changes of real zones that the countdown's tests read
          tzdata
          fontconfig xvfb xauth x11-apps x11-utils imagemagick xdotool ccache
          # the Debian packages and the files the desktop reads: built, checked, validated
          dpkg-dev file lintian appstream desktop-file-utils libxml2-utils man-db groff-base
          # the screen saver asks the X server about a foreign window; its test makes one;
          # the scene reaches the window through shared memory, zoomed by the server's Render
          libxcb1-dev libx11-dev libxcb-shm0-dev libxcb-render0-dev
          # the bench scripts count wake-ups and system calls, and profile the running show
          strace linux-perf
          # sound, when asked for: OpenAL's headers (the library is opened at run time)
          libopenal-dev
          # recording: FFmpeg's libraries for the module the program opens when it records,
          # and the ffmpeg tool that the tests decode recordings with
          pkg-config libavcodec-dev libavformat-dev libavutil-dev libswresample-dev ffmpeg
          # the check of the show's include layers; run.sh --web serves the page with it
          python3
          # the web page: Debian's Emscripten compiles the show, Chromium runs the page's tests
          emscripten chromium)
# Node and npm drive Emscripten and the page's tests; a Node that came from elsewhere (with
# its own npm) is kept.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-14-dev); fi

# The page's tests drive Chromium with Playwright, at the version the lock file pins.
install_web_test_modules() {
    local dir
    dir="$(dirname "$0")/../tests/web"
    [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
    echo "Installing the web tests' npm modules (tests/web/package-lock.json)"
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    install_web_test_modules
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_web_test_modules
