#!/usr/bin/env bash
# Builds the show's web page into build/web/: index.html, its scripts and style, oskeva.js
# and oskeva.wasm, static files that any web server can serve.
#   scripts/build-web.sh               the page
#   scripts/build-web.sh --core-tests  and the core's tests as this compiler builds them
#                                      (build/web-build/core_tests.js, run under Node)
# Debian's Emscripten compiles the show; nothing is downloaded. What the page takes from the
# desktop build (the text it draws, as the desktop draws it) is made first by the native
# build's host tool.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's Emscripten finds its own Node modules there when Node is newer than Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Emscripten builds its system libraries once into its cache; one we cannot write is left
# alone for a cache of our own.
if [ -z "${EM_CACHE:-}" ] && [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE=$PWD/build/emscripten-cache
fi

echo "==> The desktop's pictures and text for the page"
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release -j2 --target embedded_pictures oskeva_web_text oskeva
mkdir -p build/web-build/generated
table=build/web-build/generated/web_text_table.cpp
# Qt asks for a runtime directory even offscreen.
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} build/release/oskeva_web_text "$table.new"
# Written again only when it changed, so an unchanged table compiles no more.
if cmp -s "$table.new" "$table"; then rm "$table.new"; else mv "$table.new" "$table"; fi

echo "==> The show in WebAssembly"
# A build tree made from the page's sources in another folder (as an older checkout's) is
# configured afresh, keeping its objects: CMake refuses a second source folder.
cache=build/web-build/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD/show/page" "$cache"; then
    rm -f "$cache"
fi
emcmake cmake -S show/page -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOSKEVA_WEB_TEXT_TABLE="$PWD/$table" \
    -DOSKEVA_PICTURES_SOURCE="$PWD/build/release/generated/pictures/embedded_pictures.cpp" \
    >/dev/null
cmake --build build/web-build -j2
if [ "${1:-}" = --core-tests ]; then
    echo "==> The core's tests in WebAssembly"
    cmake --build build/web-build -j2 --target core_tests
fi

echo "==> The page in build/web/"
mkdir -p build/web
cp show/page/site/*.html show/page/site/*.js show/page/site/*.css build/web/
cp build/web-build/oskeva.js build/web-build/oskeva.wasm build/web/

# ---- Sending and keeping the page: the QR encoder, the preview, the icons, the manifest and
# the service worker that keeps the page offline.
echo "==> The page's QR encoder, video muxer, preview, icons and offline files"
# The page's npm packages, installed again only when the lock file is newer than them.
if [ ! "show/page/node_modules/.package-lock.json" -nt show/page/package-lock.json ]; then
    npm ci --prefix show/page --no-audit --no-fund --loglevel=error
fi
# Built into the page as one module of its own, loaded when a code is first asked for.
show/page/node_modules/.bin/esbuild show/page/node_modules/qrcode-generator/dist/qrcode.mjs \
    --bundle --format=esm --minify --log-level=warning --outfile=build/web/qrcode-generator.js
# The video's encoder and muxer: mediabunny, built into a module of the page that the page
# imports only when a video is asked for.
show/page/node_modules/.bin/esbuild show/page/bundles/mediabunny.js --bundle --format=esm \
    --minify --target=es2022 --legal-comments=none --log-level=warning \
    --outfile=build/web/mediabunny.js
# The picture a messenger shows beside a link: the desktop's own still of the show two
# seconds into the countdown's finale (every rocket up, the greeting above the tower), at the
# 1200 x 630 that link previews ask for.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} \
    build/release/oskeva --record build/web/preview.png --size 1200x630 --scale fit \
    --seed 7 --countdown --start-time 23:59:58 --duration 6 >/dev/null
# The icon is pixel art of 64 x 64: enlarged by whole factors with sharp pixels.
cp assets/icon.png build/web/icon-64.png
convert assets/icon.png -filter point -resize 300% build/web/icon-192.png
convert assets/icon.png -filter point -resize 800% build/web/icon-512.png
cp show/page/site/oskeva.webmanifest build/web/
# A site that knows its address gets absolute preview links, which some messengers need.
if [ -n "${OSKEVA_SITE_URL:-}" ]; then
    site=${OSKEVA_SITE_URL%/}
    sed -i "s#content=\"preview.png\"#content=\"$site/preview.png\"#g" build/web/index.html
fi
scripts/web-offline.sh build/web
