#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors) and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_packages

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# A short, fixed fuzzing run of the two readers of outside input, so a regression shows here.
fuzz/run.sh

# The browser edition, a separate step: build the page (web.sh), then its tests in Chromium.
./web.sh
ctest --preset web
