#!/usr/bin/env bash
# Checks the two Debian packages that package.sh builds:
# - their control fields;
# - that each holds exactly its files of installed_files.txt, owned by root with the usual modes,
#   and its programs are stripped ELF files;
# - that each depends on exactly the packages listed below;
# - that both carry the same score key;
# - that the programs unpacked from them run: the game starts on the offscreen platform and stays
#   up until it is stopped, and the checker reads a code with the packaged key;
# - that each program, run where no key is set up, looks for its key where its package puts it
#   (so it was built for the prefix the package installs into).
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
# Each package's copy of the key setting and the program that reads it.
declare -A key_of=([astrodrift]=usr/share/astrodrift/score-key
                   [astrodrift-teacher]=usr/share/astrodrift-teacher/score-key)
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

game_key="$scratch/astrodrift/${key_of[astrodrift]}"
teacher_key="$scratch/astrodrift-teacher/${key_of[astrodrift-teacher]}"
if [[ -f "$game_key" && -f "$teacher_key" ]] && ! cmp -s "$game_key" "$teacher_key"; then
    fail "the two packages carry different score keys, so the checker cannot read the game's codes"
fi

# Runs a command with no key setting of its own: no ASTRODRIFT_SCORE_KEY_FILE and empty
# configuration folders, so the program can only find the key where its package installs it.
mkdir -p "$scratch/no-config"
without_key_setting() {
    env -u ASTRODRIFT_SCORE_KEY_FILE HOME="$scratch/no-config" \
        XDG_CONFIG_HOME="$scratch/no-config" XDG_CONFIG_DIRS="$scratch/no-config" "$@"
}
# Checks that a program's log of a run without the key names the installed key's path; on a
# machine where the package is installed the program reads that file instead and says nothing.
expect_installed_key_path() {
    local package=$1 log=$2
    if [[ -e "/${key_of[$package]}" ]]; then
        echo "not checked where $package looks for its key: /${key_of[$package]} is installed here"
    elif grep -qF "no score key found" "$log" && grep -qF "/${key_of[$package]}" "$log"; then
        echo "the packaged ${package} looks for its key at /${key_of[$package]}"
    else
        fail "$package does not say it looked for its key at /${key_of[$package]}:"
        sed 's/^/  /' "$log"
    fi
}

game="$scratch/astrodrift/usr/bin/astrodrift"
if [[ -x "$game" ]]; then
    without_key_setting QT_QPA_PLATFORM=offscreen "$game" </dev/null >"$scratch/game.log" 2>&1 &
    game_pid=$!
    sleep "$StartupSeconds"
    if kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null || true
        echo "the packaged game started and stayed up for ${StartupSeconds} s"
        expect_installed_key_path astrodrift "$scratch/game.log"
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
# A code the game makes with the shipped key for an initial J and 12 seconds.
readonly SampleCode=KQPT-JVKR-WMRA
readonly SampleReading="$SampleCode: initial J, time 12 seconds (fast-time marker present)"
if [[ -x "$checker" ]]; then
    status=0
    ASTRODRIFT_SCORE_KEY_FILE="$teacher_key" timeout 10 "$checker" "$SampleCode" </dev/null \
        >"$scratch/checker.log" 2>&1 || status=$?
    if ((status != 0)) || [[ "$(cat "$scratch/checker.log")" != "$SampleReading" ]]; then
        fail "the packaged astrodrift-check did not read $SampleCode with the packaged key" \
            "(exit status $status):"
        sed 's/^/  /' "$scratch/checker.log"
    else
        echo "the packaged astrodrift-check reads codes with the packaged key"
    fi
    without_key_setting timeout 10 "$checker" "$SampleCode" </dev/null >"$scratch/checker.log" 2>&1 ||
        true
    expect_installed_key_path astrodrift-teacher "$scratch/checker.log"
else
    fail "the teacher package has no executable usr/bin/astrodrift-check"
fi

if ((failures > 0)); then
    echo "$failures packaging check(s) failed"
    exit 1
fi
echo "both packages are as expected"
