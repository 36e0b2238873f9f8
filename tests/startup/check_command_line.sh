#!/usr/bin/env bash
# Starts the game program from the command line, as a user would, in the cases that must end
# without opening a window: --help and --version (with no display at all), no display, a display
# that cannot be opened, an unknown option, and --help-all. Each must end at once with its status
# and say what it has to say on the right stream; a run that does not end is ended and fails.
#
# Usage: check_command_line.sh GAME VERSION
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 GAME VERSION" >&2
    exit 2
fi
game=$1
version=$2

# A display number that no X server holds here, so opening it fails.
unopenable=77
while [[ -e "/tmp/.X11-unix/X$unopenable" || -e "/tmp/.X$unopenable-lock" ]]; do
    unopenable=$((unopenable + 1))
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDOUT_PATTERN STDERR_PATTERN STDERR_LINES -- ENV_SETTINGS... -- ARGS...
# The patterns are extended regular expressions for the whole of each stream, less its last
# line break; STDERR_LINES is the number of lines standard error must have, or "any".
check() {
    local name=$1 want_status=$2 out_pattern=$3 err_pattern=$4 err_lines=$5
    shift 6
    local -a settings=()
    while [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    shift
    local status=0
    # timeout ends a program that, wrongly, opened a window and waits for the player.
    # English unless a case asks for a language: the patterns are English.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 "${settings[@]}" \
        timeout 20 "$game" "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
    local problems=()
    ((status == want_status)) || problems+=("exit status $status, not $want_status")
    local out err
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    [[ $out =~ ^${out_pattern}$ ]] || problems+=("standard output does not match '$out_pattern'")
    [[ $err =~ ^${err_pattern}$ ]] || problems+=("standard error does not match '$err_pattern'")
    if [[ $err_lines != any ]] && (($(wc -l <"$work/err") != err_lines)); then
        problems+=("standard error has $(wc -l <"$work/err") lines, not $err_lines")
    fi
    if ((${#problems[@]} > 0)); then
        echo "FAIL: $name:"
        printf '  %s\n' "${problems[@]}"
        echo "  standard output:" && sed 's/^/    /' "$work/out"
        echo "  standard error:" && sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# check_unwritten NAME ARGS...: the answer to ARGS goes to a full disk and then to a closed
# standard output; each run must say so in one line on standard error and end with status 2.
check_unwritten() {
    local name=$1
    shift
    local how status
    for how in full closed; do
        status=0
        if [[ $how == full ]]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
                -u LC_MESSAGES LANG=C.UTF-8 timeout 20 "$game" "$@" </dev/null >/dev/full \
                2>"$work/err" || status=$?
        else
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
                -u LC_MESSAGES LANG=C.UTF-8 timeout 20 "$game" "$@" </dev/null >&- \
                2>"$work/err" || status=$?
        fi
        local problems=()
        ((status == 2)) || problems+=("exit status $status, not 2")
        [[ $(cat "$work/err") =~ ^astrodrift:\ cannot\ write\ standard\ output:\ [^$'\n']+$ ]] ||
            problems+=("standard error is not one line saying that standard output failed")
        if ((${#problems[@]} > 0)); then
            echo "FAIL: $name, standard output $how:"
            printf '  %s\n' "${problems[@]}"
            echo "  standard error:" && sed 's/^/    /' "$work/err"
            failures=$((failures + 1))
        else
            echo "ok: $name, standard output $how"
        fi
    done
}

v=${version//./\\.}
check "--help prints the usage without a display" 0 'Usage: [^ ]*astrodrift \[options\].*' '' 0 \
    -- -- --help
check "-h is --help" 0 'Usage: .*' '' 0 -- -- -h
check "--help speaks the locale's language" 0 '.*Ein rundenbasiertes Spiel.*--lang.*' '' 0 \
    -- LANG=de_DE.UTF-8 -- --help
check "--lang overrides the locale" 0 '.*Un jeu au tour par tour.*' '' 0 \
    -- LANG=de_DE.UTF-8 -- --lang fr --help
check "an unknown language is English" 0 '.*A turn-based game.*' '' 0 -- -- --lang=xx --help
check "no display, in the locale's language" 1 '' 'astrodrift: kein Bildschirm.*' 1 \
    -- LANG=de_DE.UTF-8 --
check "--version prints the version without a display" 0 "Astrodrift $v" '' 0 -- -- --version
check "no display is one line and status 1" 1 '' 'astrodrift: no display .*' 1 -- --
check "an unopenable display is one line and status 1" 1 '' \
    "astrodrift: cannot open the display .*DISPLAY=:${unopenable}.*" 1 -- DISPLAY=":$unopenable" --
esc=$'\e'
check "a display's controls are shown escaped" 1 '' \
    "astrodrift: cannot open the display [^$esc]*DISPLAY=:${unopenable}\\\\x1b\\[2J[^$esc]*" 1 \
    -- DISPLAY=":$unopenable$esc[2J" --
check_unwritten "--help on a standard output that cannot be written" --help
check_unwritten "--version on a standard output that cannot be written" --version
check "an unknown option is refused with status 1" 1 '' ".*astrodrift: Unknown option 'no-such-option'\\." any \
    -- QT_QPA_PLATFORM=offscreen -- --no-such-option
check "an unknown option's controls are shown escaped" 1 '' \
    "[^$esc]*astrodrift: Unknown option 'no-such-\\\\x1b\\[2J'\\." any \
    -- QT_QPA_PLATFORM=offscreen -- "--no-such-$esc[2J"
# Qt lists its own options and ends the program; under the leak checker nothing is left behind.
check "--help-all lists Qt's options too and ends with status 0" 0 '.*-platform.*' '.*' any \
    -- QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 -- --help-all

if ((failures > 0)); then
    exit 1
fi
