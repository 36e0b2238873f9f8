#!/usr/bin/env bash
# Checks the manual pages as configured for installation: each names the project's version in
# its title line, as the programs' --version does, and the game's page describes every option
# that the game's --help lists.
#
# Usage: check_manual_pages.sh VERSION GAME GAME_PAGE OTHER_PAGE...
set -euo pipefail

if (($# < 3)); then
    echo "usage: $0 VERSION GAME GAME_PAGE OTHER_PAGE..." >&2
    exit 2
fi
version=$1
game=$2
game_page=$3
shift 2

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The title line: .TH NAME SECTION DATE "Astrodrift VERSION" MANUAL
for page in "$@"; do
    source_field=$(sed -nE 's/^\.TH +[^ ]+ +[^ ]+ +("[^"]*"|[^ ]+) +"([^"]*)".*/\2/p' "$page")
    if [[ $source_field == "Astrodrift $version" ]]; then
        echo "ok: $(basename "$page") is for Astrodrift $version"
    else
        fail "$(basename "$page") says \"$source_field\" in its title line, not \"Astrodrift $version\""
    fi
done

# Every long option of the game's usage text, in English and with no display: a page writes
# each dash as "\-".
mapfile -t options < <(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    -u QT_QPA_PLATFORM LANG=C.UTF-8 "$game" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
if ((${#options[@]} == 0)); then
    fail "the game's --help lists no option"
fi
for option in "${options[@]}"; do
    if grep -qF -- "${option//-/\\-}" "$game_page"; then
        echo "ok: $(basename "$game_page") describes $option"
    else
        fail "$(basename "$game_page") does not describe $option, which --help lists"
    fi
done

if ((failures > 0)); then
    exit 1
fi
