#!/bin/bash
# Runs the window benchmarks and the start-up benchmark twice: on Qt's offscreen platform and on
# a real X server (Xvfb, started here for the run), from the release build, and then checks the
# X server's figures against the floors below, which are what a person can see: the run fails
# when one of them is missed. Arguments go to the window benchmark (by default medians of five
# repetitions); with arguments of your own the floors are not checked. For example
#
#     bench/run_window_bench.sh --benchmark_filter=Click
#
# The floors, medians painted on the X server:
#   a thrust click with 499 steps of history         <= 2 ms
#   a thrust click that flips the screen (either way) <= 4 ms
#   a thrust or coast click with the flight log open  <= 4 ms
#   the start to the first frame                      <= 1.5 x a bare window's
#
# PAIRS sets the start-up benchmark's number of pairs (21); SERVERNUM the X display number Xvfb
# takes (by default the first free one). Needs xvfb-run (package xvfb), dbus-run-session
# (package dbus-daemon) and python3: on the X server the programs find a session bus, as on a
# desktop, and the bus ends with the run instead of D-Bus starting one that stays behind.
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
check_floors=0
if [ $# -eq 0 ]; then
    set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    check_floors=1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder; without one it warns on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi
if [ -n "${SERVERNUM:-}" ]; then
    server=(--server-num="$SERVERNUM")
else
    server=(--auto-servernum)
fi

# Both benchmarks, on the platform the environment names; the window benchmark's figures go to
# $3 as JSON, the start-up benchmark's report to $4 as well as to the terminal; the remaining
# arguments go to the window benchmark.
run_both='"$0/astrodrift_bench_window" --benchmark_out="$2" --benchmark_out_format=json "${@:4}" &&
    "$0/astrodrift_bench_startup" --pairs "$1" | tee "$3"'

echo "== Offscreen platform"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    bash -c "$run_both" "$bench" "$pairs" "$work/offscreen.json" "$work/offscreen-start" "$@"

echo "== X server (Xvfb)"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb xvfb-run "${server[@]}" \
    --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash -c "$run_both" "$bench" "$pairs" "$work/x.json" "$work/x-start" "$@"

if ((check_floors == 0)); then
    exit 0
fi
echo "== Floors on the X server"
python3 - "$work/x.json" "$work/x-start" <<'PYTHON'
import json, re, sys

floors_us = {
    "BM_ThrustClickWithLongHistory": 2000,
    "BM_ThrustClickThatFlipsTheScreen": 4000,
    "BM_ThrustClickThatFlipsBackOverItsHistory": 4000,
    "BM_ThrustClickWithTheLogOpen": 4000,
    "BM_CoastClickWithTheLogOpen": 4000,
}
to_us = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}
medians = {}
for entry in json.load(open(sys.argv[1]))["benchmarks"]:
    if entry.get("aggregate_name") == "median":
        name = entry["run_name"].split("/")[0]  # less "/iterations:300"
        medians[name] = entry["real_time"] * to_us[entry["time_unit"]]
missed = 0
for name, floor in floors_us.items():
    if name not in medians:
        print(f"  {name}: no median measured")
        missed += 1
        continue
    ok = medians[name] <= floor
    missed += not ok
    print(f"  {name:45} {medians[name] / 1000:6.2f} ms  floor {floor / 1000:.1f} ms  "
          + ("ok" if ok else "MISSED"))
start = re.search(r"median of the pairs' ratios ([0-9.]+)", open(sys.argv[2]).read())
if start is None:
    print("  start: no ratio measured")
    missed += 1
else:
    ratio = float(start.group(1))
    ok = ratio <= 1.5
    missed += not ok
    print(f"  {'start, game / bare window':45} {ratio:6.3f}     floor 1.5     "
          + ("ok" if ok else "MISSED"))
sys.exit(1 if missed else 0)
PYTHON
