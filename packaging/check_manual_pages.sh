#!/usr/bin/env bash
# Checks the manual pages as configured for installation: each names the project's version in
# its title line, as the programs' --version does, and each program's page describes every
# option that the program's --help lists.
#
# Usage: check_manual_pages.sh VERSION PROGRAM PAGE [PROGRAM PAGE...]
set -euo pipefail

if (($# < 3 || ($# - 1) % 2 != 0)); then
    echo "usage: $0 VERSION PROGRAM PAGE [PROGRAM PAGE...]" >&2
    exit 2
fi
version=$1
shift

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

while (($# > 0)); do
    program=$1 page=$2
    shift 2
    # The title line: .TH NAME SECTION DATE "Astrodrift VERSION" MANUAL
    source_field=$(sed -nE 's/^\.TH +[^ ]+ +[^ ]+ +("[^"]*"|[^ ]+) +"([^"]*)".*/\2/p' "$page")
    if [[ $source_field == "Astrodrift $version" ]]; then
        echo "ok: $(basename "$page") is for Astrodrift $version"
    else
        fail "$(basename "$page") says \"$source_field\" in its title line, not \"Astrodrift $version\""
    fi

    # Every long option of the program's usage text, in English and with no display: a page
    # writes each dash as "\-".
    mapfile -t options < <(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL \
        -u LC_MESSAGES -u QT_QPA_PLATFORM LANG=C.UTF-8 "$program" --help |
        grep -oE -- '--[a-z][a-z-]*' | sort -u)
    if ((${#options[@]} == 0)); then
        fail "$(basename "$program") --help lists no option"
    fi
    for option in "${options[@]}"; do
        if grep -qF -- "${option//-/\\-}" "$page"; then
            echo "ok: $(basename "$page") describes $option"
        else
            fail "$(basename "$page") does not describe $option, which $(basename "$program") --help lists"
        fi
    done
done

if ((failures > 0)); then
    exit 1
fi
