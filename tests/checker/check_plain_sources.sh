#!/usr/bin/env bash
# Compiles each source of the class-sheet library with nothing but the project's own folders on
# the include path, so that an include of Qt (or of anything outside the standard library and
# the project) fails here: the browser's teacher page compiles the same sources without Qt.
#
# Usage: check_plain_sources.sh COMPILER PROJECT_ROOT SOURCE_FOLDER SOURCE...
set -euo pipefail

if (($# < 4)); then
    echo "usage: $0 COMPILER PROJECT_ROOT SOURCE_FOLDER SOURCE..." >&2
    exit 2
fi
compiler=$1 root=$2 folder=$3
shift 3
failures=0
for source in "$@"; do
    [[ $source == *.cpp ]] || continue # each includes its own header
    [[ $source == /* ]] || source=$folder/$source
    if "$compiler" -std=c++20 -fsyntax-only -Werror -Wall -Wextra -pedantic -I"$root" \
        "$source"; then
        echo "ok: $source builds without Qt"
    else
        echo "FAIL: $source needs more than the standard library and the project"
        failures=$((failures + 1))
    fi
done
((failures == 0))
