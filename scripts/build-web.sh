#!/usr/bin/env bash
# Builds the show's web page into build/web/: index.html, its scripts and style, oskeva.js
# and oskeva.wasm, static files that any web server can serve.
#   scripts/build-web.sh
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
cmake --build --preset release -j2 --target embedded_pictures oskeva_web_text
mkdir -p build/web-build/generated
table=build/web-build/generated/web_text_table.cpp
# Qt asks for a runtime directory even offscreen.
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} build/release/oskeva_web_text "$table.new"
# Written again only when it changed, so an unchanged table compiles no more.
if cmp -s "$table.new" "$table"; then rm "$table.new"; else mv "$table.new" "$table"; fi

echo "==> The show in WebAssembly"
emcmake cmake -S show/web -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOSKEVA_WEB_TEXT_TABLE="$PWD/$table" \
    -DOSKEVA_PICTURES_SOURCE="$PWD/build/release/generated/pictures/embedded_pictures.cpp" \
    >/dev/null
cmake --build build/web-build -j2

echo "==> The page in build/web/"
mkdir -p build/web
cp show/web/page/*.html show/web/page/*.js show/web/page/*.css build/web/
cp build/web-build/oskeva.js build/web-build/oskeva.wasm build/web/

# The video's encoder and muxer: mediabunny, pinned by show/web/package-lock.json, built into a
# module of the page that the page imports only when a video is asked for. Nothing of it is
# fetched from another site.
echo "==> The video's muxer (mediabunny) for build/web/"
web_modules=show/web/node_modules
if [ ! "$web_modules/.package-lock.json" -nt show/web/package-lock.json ]; then
    echo "Installing the page's npm modules (show/web/package-lock.json)"
    npm ci --prefix show/web --no-audit --no-fund --loglevel=error
fi
"$web_modules/.bin/esbuild" show/web/bundles/mediabunny.js --bundle --format=esm --minify \
    --target=es2022 --legal-comments=none --log-level=warning --outfile=build/web/mediabunny.js
