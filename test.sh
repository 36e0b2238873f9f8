#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors) and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_packages

# The C++ as the repository's .clang-format writes it: a change that is not is named here.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake --preset asan
cmake --build --preset asan
# ctest's own summary line is kept for the verdict at the end, which the fuzzers' output would
# otherwise push off the screen.
log=build/asan/ctest.log
ctest --preset asan | tee "$log"
tests=$(sed -nE 's/^100% tests passed, 0 tests failed out of ([0-9]+)$/\1/p' "$log")

# A short, fixed fuzzing run of the readers of outside input, so a regression shows here.
runs=20000
fuzz/run.sh "$runs"

# The browser edition, a separate step: build the page (web.sh), then its tests in Chromium.
./web.sh
web_log=build/asan/ctest-web.log
ctest --preset web | tee "$web_log"
web_tests=$(sed -nE 's/^100% tests passed, 0 tests failed out of ([0-9]+)$/\1/p' "$web_log")

echo "test.sh: passed: all ${tests:-the} tests under ASan and UBSan, $runs fuzzing runs of each reader with no finding, and all ${web_tests:-the} browser tests in Chromium, Firefox ESR and WebKitGTK"
