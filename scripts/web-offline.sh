#!/usr/bin/env bash
# Writes the page's service worker into DIR (the built page): the files a first visit needs,
# kept for the next ones, in a cache named by the hash of those files, so that any change of
# the page is a new cache and the old one is dropped.
#   scripts/web-offline.sh DIR
# Prints nothing; `--list` prints the kept files instead, for the page's weight
# (bench/lib/page-weight.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --list ]; then list_only=1; shift; else list_only=0; fi
dir=${1:?the built page\'s directory}
cd "$dir"

# What the page loads to show its first frame, its icons and manifest, and the QR encoder.
# Code only some visitors load (the video's) is kept by the worker when it is first fetched.
files=(index.html oskeva.css oskeva.js oskeva.wasm oskeva.webmanifest qrcode-generator.js
       icon-64.png icon-192.png icon-512.png)
for module in "$here"/show/page/site/*.js; do
    case "$(basename "$module")" in video.js | video_dialog.js) continue ;; esac
    files+=("$(basename "$module")")
done
if [ "$list_only" = 1 ]; then printf '%s\n' "${files[@]}"; exit 0; fi

build=$(cat "${files[@]}" | sha256sum | cut -c1-16)
quoted=$(printf "'%s', " "${files[@]}")
sed -e "s/@BUILD@/$build/" -e "s/@FILES@/${quoted%, }/" \
    "$here/show/page/offline/service_worker.js" >sw.js
