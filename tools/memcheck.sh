#!/usr/bin/env bash
# Runs the model tests (the end-to-end race among them) and a window session under valgrind's
# memcheck in a build without sanitizers, and fails on any memory error or any definite or
# indirect leak. The window session is every window test except the long soak, followed by
# a short soak of random play.
#
#   tools/memcheck.sh          window session with a 2,000-action soak
#   tools/memcheck.sh 10000    a longer soak
#
# Build folder: build/memcheck (RelWithDebInfo, no sanitizers: valgrind and ASan exclude
# each other). Suppressions: tools/valgrind.supp, for the toolkit's one-time allocations only.
set -euo pipefail
cd "$(dirname "$0")/.."
soak_actions=${1:-2000}
source tools/setup.sh
astrodrift_install_packages valgrind

cmake -S . -B build/memcheck -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DASTRODRIFT_SANITIZE=OFF -DASTRODRIFT_BUILD_BENCH=OFF >/dev/null
cmake --build build/memcheck --target model_tests window_tests

memcheck=(valgrind --tool=memcheck --error-exitcode=1 --leak-check=full
          --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect
          --num-callers=40 --suppressions=tools/valgrind.supp)

run() {
    local name=$1
    shift
    local log=build/memcheck/$name.memcheck.log
    echo "memcheck: $name"
    if ! "${memcheck[@]}" --log-file="$log" "$@" >"build/memcheck/$name.out" 2>&1; then
        cat "build/memcheck/$name.out" "$log" >&2
        echo "memcheck: $name FAILED; valgrind's report is in $log" >&2
        exit 1
    fi
    grep -E '^\[  PASSED  \]|^soak:' "build/memcheck/$name.out" | sed 's/^/    /'
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|All heap blocks were freed' "$log" \
        | sed 's/^==[0-9]*== */    /'
}

run model_tests build/memcheck/tests/model/model_tests
QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype \
ASTRODRIFT_SOAK_ACTIONS=$soak_actions \
    run window_session build/memcheck/tests/window/window_tests
echo "memcheck: clean"
