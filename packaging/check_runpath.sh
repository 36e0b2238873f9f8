#!/usr/bin/env bash
# Checks that no program or library under the given files and folders searches the current
# directory for libraries: every entry of its RUNPATH or RPATH must be an absolute folder. An
# empty entry (as in "::") or a relative one is read by the loader from wherever the program is
# started, so a library planted there would be loaded.
#
# Usage: check_runpath.sh FILE_OR_FOLDER...
set -euo pipefail

if (($# == 0)); then
    echo "usage: $0 FILE_OR_FOLDER..." >&2
    exit 2
fi

failures=0
checked=0
while IFS= read -r -d '' file; do
    # Only ELF files: the first four bytes are 0x7f 'E' 'L' 'F'.
    [[ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' \n')" == 7f454c46 ]] || continue
    checked=$((checked + 1))
    # readelf -d prints: 0x... (RUNPATH)  Library runpath: [a:b:c]
    while IFS= read -r line; do
        paths=${line#*[}
        paths=${paths%]}
        # The appended ':' keeps a trailing empty entry, which read would drop.
        IFS=: read -r -a entries <<<"$paths:"
        for entry in "${entries[@]}"; do
            if [[ "$entry" != /* ]]; then
                echo "FAIL: $file searches '$entry' (from $paths), not an absolute folder"
                failures=$((failures + 1))
                break
            fi
        done
    done < <(readelf -d "$file" | grep -E '\((RUNPATH|RPATH)\)' || true)
done < <(find "$@" -type f \( -perm -u+x -o -name '*.so*' \) -print0)

if ((checked == 0)); then
    echo "FAIL: no program or library found in $*"
    exit 1
fi
if ((failures > 0)); then
    exit 1
fi
echo "none of the $checked programs and libraries searches the current directory"
