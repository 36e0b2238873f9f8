#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_packages

cmake --preset release
cmake --build --preset release
if [[ ! -x build/release/astrodrift ]]; then
    echo "astrodrift: the release build is ready; there is no game window yet."
    exit 0
fi
exec build/release/astrodrift "$@"
