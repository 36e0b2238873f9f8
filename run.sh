#!/usr/bin/env bash
# Installs what the game needs and is missing, builds the game alone (no tests, benchmarks or
# fuzzers) in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_packages "${ASTRODRIFT_GAME_PACKAGES[@]}"

build=build/game
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DASTRODRIFT_WARNINGS_AS_ERRORS=ON \
    -DASTRODRIFT_SANITIZE=OFF -DASTRODRIFT_BUILD_TESTS=OFF -DASTRODRIFT_BUILD_BENCH=OFF
cmake --build "$build" --target astrodrift
exec "$build/astrodrift" "$@"
