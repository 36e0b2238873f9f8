#!/usr/bin/env bash
# Builds the browser edition: build/web/astrodrift.html, one self-contained page (the game's
# WebAssembly inside it) that opens from a file:// address or any web server with no network,
# and build/web/astrodrift-teacher.html, the teachers' class sheet page, built the same way.
# Uses Debian's emscripten; nothing is downloaded at build time.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_web_packages

# Debian's emscripten runs its JavaScript optimiser on the node on the PATH and needs Debian's
# node modules (acorn and friends), which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The codes the page makes carry the shipped score key, or a school's own from the file that
# ASTRODRIFT_SCORE_KEY_FILE names, as for the game and the checker.
key="${ASTRODRIFT_SCORE_KEY_FILE:-$(pwd)/packaging/score-key}"
emcmake cmake -S . -B build/web-wasm -G Ninja -DASTRODRIFT_WEB=ON -DCMAKE_BUILD_TYPE=Release \
    -DASTRODRIFT_WEB_SCORE_KEY="$(realpath "$key")" >/dev/null
cmake --build build/web-wasm -j"${ASTRODRIFT_JOBS:-6}" --target astrodrift_page astrodrift_teacher_page
echo "astrodrift: the pages are $(pwd)/build/web/astrodrift.html and astrodrift-teacher.html"
