#!/usr/bin/env bash
# Checks the two Debian packages that package.sh builds:
# - their control fields;
# - that each holds exactly its files of installed_files.txt, owned by root with the usual modes,
#   and its programs are stripped ELF files;
# - that each depends on exactly the packages listed below;
# - that the programs unpacked from them run: the game starts on the offscreen platform and stays
#   up until it is stopped, and the checker runs to its end without a crash.
#
# Usage: check_packages.sh PACKAGE_DIR VERSION
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 PACKAGE_DIR VERSION" >&2
    exit 2
fi
package_dir=$1
version=$2
list="$(dirname "$0")/installed_files.txt"
architecture=$(dpkg --print-architecture)

# Dependencies by package name, without version constraints: what dpkg-shlibdeps finds in the
# program's linked libraries, plus the font the game's window asks for.
declare -A expected_depends=(
    [astrodrift]="fonts-liberation2 libc6 libgcc-s1 libqt6core6 libqt6gui6 libqt6svg6
                  libqt6widgets6 libstdc++6"
    [astrodrift-teacher]="libc6 libgcc-s1 libstdc++6"
)
declare -A component_of=([astrodrift]=game [astrodrift-teacher]=teacher)
# How long the game must keep running on its own to count as started, in seconds.
readonly StartupSeconds=3

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Prints the lines only in $1 as "- line" and those only in $2 as "+ line".
show_difference() {
    diff <(printf '%s\n' "$1") <(printf '%s\n' "$2") | sed -n 's/^</  -/p; s/^>/  +/p' || true
}
scratch=$(mktemp -d)
game_pid=
cleanup() {
    if [[ -n "$game_pid" ]]; then
        kill "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

for package in astrodrift astrodrift-teacher; do
    deb="$package_dir/${package}_${version}_${architecture}.deb"
    if [[ ! -f "$deb" ]]; then
        fail "$deb was not built"
        continue
    fi
    echo "checking $(basename "$deb")"

    for field in Package:"$package" Version:"$version" Architecture:"$architecture"; do
        name=${field%%:*}
        want=${field#*:}
        actual=$(dpkg-deb -f "$deb" "$name")
        [[ "$actual" == "$want" ]] || fail "$package: $name is '$actual', not '$want'"
    done
    for field in Maintainer Description Section; do
        [[ -n "$(dpkg-deb -f "$deb" "$field")" ]] || fail "$package: no $field field"
    done

    # dpkg-deb -c prints: mode owner/group size date time ./path
    expected=$(awk -v c="${component_of[$package]}" '!/^#/ && $1 == c {print "usr/" $2}' "$list" |
        LC_ALL=C sort)
    contents=$(dpkg-deb -c "$deb")
    files=$(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$contents" | LC_ALL=C sort)
    if [[ "$files" != "$expected" ]]; then
        fail "$package: its files differ from $list (- missing, + unexpected):"
        show_difference "$expected" "$files"
    fi
    while read -r mode owner _ _ _ path _; do
        case "$path" in
            ./usr/bin/?*) want=-rwxr-xr-x ;;
            */) want=drwxr-xr-x ;;
            *) want=-rw-r--r-- ;;
        esac
        [[ "$mode" == "$want" ]] || fail "$package: $path has mode $mode, not $want"
        [[ "$owner" == root/root ]] || fail "$package: $path belongs to $owner, not root/root"
    done <<<"$contents"

    depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' |
        sed '/^$/d' | LC_ALL=C sort)
    # shellcheck disable=SC2086 # split the list into one name per line
    want_depends=$(printf '%s\n' ${expected_depends[$package]} | LC_ALL=C sort)
    if [[ "$depends" != "$want_depends" ]]; then
        fail "$package: Depends is '$(dpkg-deb -f "$deb" Depends)'," \
            "which differs by name (- missing, + unexpected):"
        show_difference "$want_depends" "$depends"
    fi

    mkdir -p "$scratch/$package"
    dpkg-deb -x "$deb" "$scratch/$package"
    for program in "$scratch/$package"/usr/bin/*; do
        [[ -e "$program" ]] || continue
        kind=$(file -b "$program")
        if [[ "$kind" != ELF* || "$kind" == *"not stripped"* ]]; then
            fail "$package: ${program#"$scratch/$package/"} is not a stripped program: $kind"
        fi
    done
done

game="$scratch/astrodrift/usr/bin/astrodrift"
if [[ -x "$game" ]]; then
    QT_QPA_PLATFORM=offscreen "$game" </dev/null >"$scratch/game.log" 2>&1 &
    game_pid=$!
    sleep "$StartupSeconds"
    if kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null || true
        echo "the packaged game started and stayed up for ${StartupSeconds} s"
    else
        status=0
        wait "$game_pid" || status=$?
        fail "the packaged game ended within ${StartupSeconds} s (exit status $status):"
        sed 's/^/  /' "$scratch/game.log"
    fi
    game_pid=
else
    fail "the game package has no executable usr/bin/astrodrift"
fi

checker="$scratch/astrodrift-teacher/usr/bin/astrodrift-check"
if [[ -x "$checker" ]]; then
    # Without codes to read the checker prints its usage and ends; any status it chooses is
    # fine, a missing library (126, 127) or a signal (128 and up) is not.
    status=0
    timeout 10 "$checker" </dev/null >"$scratch/checker.log" 2>&1 || status=$?
    if ((status >= 124)); then
        fail "the packaged astrodrift-check did not run to its end (exit status $status):"
        sed 's/^/  /' "$scratch/checker.log"
    else
        echo "the packaged astrodrift-check runs"
    fi
else
    fail "the teacher package has no executable usr/bin/astrodrift-check"
fi

if ((failures > 0)); then
    echo "$failures packaging check(s) failed"
    exit 1
fi
echo "both packages are as expected"
