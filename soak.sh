#!/usr/bin/env bash
# The long soak: random play through the real game window (every button, typed and written
# heading texts, names, help pages, restarts) under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the flight's invariants and the buttons' rules checked after
# every action.
#
#   ./soak.sh              1,000,000 actions
#   ./soak.sh 50000        fewer
#   ASTRODRIFT_SOAK_SEED=5 ./soak.sh     another random sequence (the default is fixed)
#
# Prints the actions per second and what the run went through: games, crashes into rocks,
# completed races and full step logs. Exits non-zero if any check or sanitizer fails.
set -euo pipefail
cd "$(dirname "$0")"
actions=${1:-1000000}
if ! [[ $actions =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: ./soak.sh [actions]   (a whole number above 0; default 1000000)" >&2
    exit 2
fi
source tools/setup.sh
astrodrift_install_packages

cmake --preset asan >/dev/null
cmake --build --preset asan --target window_tests

log=build/asan/soak.log
echo "soak: $actions actions under ASan+UBSan, log in $log"
start=$(date +%s.%N)
status=0
QT_QPA_PLATFORM=offscreen ASTRODRIFT_SOAK_ACTIONS=$actions \
    build/asan/tests/window/window_tests --gtest_filter='SoakTest.*' >"$log" 2>&1 || status=$?
end=$(date +%s.%N)
if ((status != 0)); then
    cat "$log" >&2
    echo "soak: FAILED (exit status $status)" >&2
    exit "$status"
fi
grep '^soak:' "$log"
awk -v n="$actions" -v a="$start" -v b="$end" \
    'BEGIN { printf "soak: %.0f s, %.0f actions per second\n", b - a, n / (b - a) }'
