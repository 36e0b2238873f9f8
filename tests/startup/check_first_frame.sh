#!/usr/bin/env bash
# Starts the game program as a user would, on Qt's offscreen platform, told to report its first
# painted frame and end there (ASTRODRIFT_EXIT_AT_FIRST_FRAME, which the start-up benchmark uses).
# It must end at once with status 0 and write "first-frame <nanoseconds>".
#
# Usage: check_first_frame.sh GAME
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 GAME" >&2
    exit 2
fi
game=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    ASTRODRIFT_EXIT_AT_FIRST_FRAME=1 \
    timeout 30 "$game" >"$work/out" 2>"$work/err" || status=$?

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
if ((status != 0)); then
    fail "the game ended with status $status; it said: $(cat "$work/err")"
fi
if ! grep -Eqx 'first-frame [0-9]+' "$work/out"; then
    fail "no 'first-frame <ns>' line on standard output: '$(cat "$work/out")'"
fi
if ((failures > 0)); then
    exit 1
fi
echo "first frame reported"
