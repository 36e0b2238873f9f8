#!/bin/bash
# Runs the window benchmarks and the start-up benchmark twice: on Qt's offscreen platform and on
# a real X server (Xvfb, started here for the run), from the release build. Arguments go to the
# window benchmark (by default medians of five repetitions), for example
#
#     bench/run_window_bench.sh --benchmark_filter=Click
#
# PAIRS sets the start-up benchmark's number of pairs (21). Needs xvfb-run (package xvfb) and
# dbus-run-session (package dbus-daemon): on the X server the programs find a session bus, as on
# a desktop, and the bus ends with the run instead of D-Bus starting one that stays behind.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD:-$here/../build/release}
bench=$build/bench
pairs=${PAIRS:-21}
if [ ! -x "$bench/astrodrift_bench_window" ] || [ ! -x "$bench/astrodrift_bench_startup" ]; then
    echo "run_window_bench.sh: build the release preset first (cmake --preset release &&" \
         "cmake --build --preset release)" >&2
    exit 1
fi
if [ $# -eq 0 ]; then
    set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
# Qt wants a private runtime folder; without one it warns on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi

# Both benchmarks, on the platform the environment names; the arguments go to the first.
run_both='"$0/astrodrift_bench_window" "${@:2}" && "$0/astrodrift_bench_startup" --pairs "$1"'

echo "== Offscreen platform"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    bash -c "$run_both" "$bench" "$pairs" "$@"

echo "== X server (Xvfb)"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum \
    --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash -c "$run_both" "$bench" "$pairs" "$@"
