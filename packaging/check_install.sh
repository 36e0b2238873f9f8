#!/usr/bin/env bash
# Installs a build into a staging folder (DESTDIR) and checks that it holds exactly the files of
# installed_files.txt, that the programs are executable and search no library folder of their
# own, that each bitmap icon is as large as its hicolor folder says, that the desktop entry names
# a program and an icon that the install provides, that the game and the checker get the same
# score key, and that the installed metainfo passes appstreamcli's check of the whole tree.
#
# Usage: check_install.sh CMAKE BUILD_DIR FILE_LIST
set -euo pipefail

if (($# != 3)); then
    echo "usage: $0 CMAKE BUILD_DIR FILE_LIST" >&2
    exit 2
fi
cmake=$1
build=$2
list=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
log="$work/log"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Prints the lines only in $1 as "- line" and those only in $2 as "+ line".
show_difference() {
    diff <(printf '%s\n' "$1") <(printf '%s\n' "$2") | sed -n 's/^</  -/p; s/^>/  +/p' || true
}

DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >"$log" 2>&1 || {
    cat "$log"
    echo "FAIL: cmake --install into a staging folder failed"
    exit 1
}

expected=$(awk '!/^#/ && NF == 2 {print "usr/" $2}' "$list" | LC_ALL=C sort)
installed=$(cd "$stage" && find . ! -type d -printf '%P\n' | LC_ALL=C sort)
if [[ "$expected" != "$installed" ]]; then
    fail "the staged install differs from $list (- missing, + unexpected):"
    show_difference "$expected" "$installed"
fi

for program in "$stage"/usr/bin/*; do
    [[ -e "$program" ]] || continue
    [[ -f "$program" && -x "$program" ]] || fail "${program#"$stage"/} is not an executable file"
done

# No installed program may search a library folder of its own, least of all the current one.
if ! runpaths=$("$(dirname "$0")/check_runpath.sh" "$stage/usr/bin" 2>&1); then
    fail "an installed program has a library search path:"
    sed 's/^/  /' <<<"$runpaths"
fi

# A PNG's width and height are the big-endian 32-bit words at bytes 16 to 23.
for icon in "$stage"/usr/share/icons/hicolor/*x*/apps/*.png; do
    [[ -e "$icon" ]] || continue
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    read -r -a header <<<"$(od -An -tu1 -N24 -v "$icon" | tr -s ' \n' '  ')"
    if [[ "${header[*]:0:8}" != "137 80 78 71 13 10 26 10" ]]; then
        fail "${icon#"$stage"/} is not a PNG file"
        continue
    fi
    width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
    height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
    [[ "${width}x${height}" == "$folder" ]] ||
        fail "${icon#"$stage"/} is ${width} x ${height} px, not $folder"
done

for entry in "$stage"/usr/share/applications/*.desktop; do
    [[ -e "$entry" ]] || continue
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    program=${exec_line%% *}
    [[ -x "$stage/usr/bin/$program" ]] ||
        fail "$(basename "$entry") starts '$program', which the install does not provide"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 16x16 32x32 48x48 256x256; do
        [[ -f "$stage/usr/share/icons/hicolor/$size/apps/$icon.png" ]] ||
            fail "$(basename "$entry") names icon '$icon', which has no $size picture"
    done
    [[ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
        fail "$(basename "$entry") names icon '$icon', which has no scalable picture"
done

# The game writes score codes with its package's copy of the key and the checker reads them with
# its own, so the two copies must be the same.
game_key="$stage/usr/share/astrodrift/score-key"
teacher_key="$stage/usr/share/astrodrift-teacher/score-key"
if [[ -f "$game_key" && -f "$teacher_key" ]] && ! cmp -s "$game_key" "$teacher_key"; then
    fail "the game's and the checker's score-key files differ"
fi

# The metainfo as installed: its launchable must name an installed desktop entry.
if ! appstreamcli validate-tree --no-net "$stage" >"$log" 2>&1; then
    fail "appstreamcli validate-tree rejects the staged install:"
    sed 's/^/  /' "$log"
fi

if ((failures > 0)); then
    exit 1
fi
echo "the staged install holds exactly the $(printf '%s\n' "$expected" | wc -l) expected files"
