#!/usr/bin/env bash
# Checks the two Debian packages that package.sh builds:
# - their control fields;
# - that each holds exactly its files of installed_files.txt, owned by root with the usual modes,
#   and its programs are stripped ELF files;
# - that each depends on exactly the packages listed below;
# - that both carry the same score key;
# - that the programs unpacked from them run: the game opens its window on Xvfb under openbox,
#   with the class its desktop entry names, out of the task bar yet reached by Alt+Tab while its
#   flight log is open, gets the keys back, raised, when the log closes, and ends with status 0
#   when the window manager closes it; the checker reads a code with the packaged key;
# - that the checker, run where no key is set up, finds its package's key beside itself, wherever
#   the package is unpacked (so any install prefix works);
# - that --version, the metainfo and the changelogs carry the package version, that no program
#   has a library search path, and that lintian finds no errors or warnings.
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
# program's linked libraries (Qt Multimedia for the game's sounds, Qt TextToSpeech for its
# voice), plus the font the game's window asks for.
declare -A expected_depends=(
    [astrodrift]="fonts-liberation2 libc6 libgcc-s1 libqt6core6 libqt6dbus6 libqt6gui6
                  libqt6multimedia6 libqt6svg6 libqt6texttospeech6 libqt6widgets6 libstdc++6
                  libxcb1"
    [astrodrift-teacher]="libc6 libgcc-s1 libqt6core6 libstdc++6"
)
declare -A component_of=([astrodrift]=game [astrodrift-teacher]=teacher)
# Each package's copy of the key setting and the program that reads it.
declare -A key_of=([astrodrift]=usr/share/astrodrift/score-key
                   [astrodrift-teacher]=usr/share/astrodrift-teacher/score-key)
# How long to wait for a display, a window or the end of the game, in seconds.
readonly WaitSeconds=20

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
x_pids=()
cleanup() {
    local pid
    for pid in "$game_pid" "${x_pids[@]}"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$game_pid" "${x_pids[@]}"; do
        [[ -n "$pid" ]] && wait "$pid" 2>/dev/null || true
    done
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

# The packaged game on a real X server (Xvfb) with a window manager (openbox), as a desktop runs
# it: its window must carry the class its desktop entry names and stay out of the task bar, and
# a close from the window manager (WM_DELETE_WINDOW, as Alt+F4 or a panel's close sends it) must
# end the program with status 0. Every process started here is ended and checked to be gone.
game="$scratch/astrodrift/usr/bin/astrodrift"
entry="$scratch/astrodrift/usr/share/applications/io.github.astrodrift.Astrodrift.desktop"
# Starts Xvfb on a free display and openbox on it; sets display.
start_desktop() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    x_pids+=($!)
    local waited=0
    until [[ -s "$scratch/display" ]]; do
        if ((waited >= WaitSeconds * 10)) || ! kill -0 "${x_pids[0]}" 2>/dev/null; then
            sed 's/^/  /' "$scratch/xvfb.log"
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    display=":$(tr -d '[:space:]' <"$scratch/display")"
    DISPLAY=$display openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    x_pids+=($!)
    waited=0
    until DISPLAY=$display wmctrl -m >/dev/null 2>&1; do
        if ((waited >= WaitSeconds * 10)); then
            sed 's/^/  /' "$scratch/openbox.log"
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}
# Prints the first window id that awk, given the arguments after $1, picks from the window
# manager's list (wmctrl -lp: id, desktop, process, host, title), trying for WaitSeconds; fails
# when none comes, or as soon as process $1 (when not empty) has ended.
wait_for_window() {
    local pid=$1 waited=0 id
    shift
    while ((waited < WaitSeconds * 10)); do
        [[ -z $pid ]] || kill -0 "$pid" 2>/dev/null || return 1
        id=$(DISPLAY=$display wmctrl -lp 2>/dev/null | awk "$@")
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}
# Prints the id of the window that process $1 shows, once the window manager lists it.
window_of() {
    wait_for_window "$1" -v pid="$1" '$3 == pid {print $1; exit}'
}
# Prints the id of a window of process $1 other than window $2, once the window manager lists it.
other_window_of() {
    wait_for_window "$1" -v pid="$1" -v not="$2" '$3 == pid && $1 != not {print $1; exit}'
}
# Prints the id of the window titled $1, once the window manager lists it.
window_titled() {
    wait_for_window "" -v title="$1" '$NF == title {print $1; exit}'
}
# The window that has the focus, as the window manager says (_NET_ACTIVE_WINDOW), in decimal.
active_window() {
    DISPLAY=$display xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p' |
        xargs printf '%d\n'
}
# Whether window $1 is the active one within WaitSeconds.
await_active() {
    local waited=0 want
    want=$(printf '%d' "$1")
    until [[ "$(active_window)" == "$want" ]]; do
        ((waited >= WaitSeconds * 10)) && return 1
        sleep 0.1
        waited=$((waited + 1))
    done
}
# Whether window $1 lies above window $2 in the window manager's stacking order.
stacked_above() {
    DISPLAY=$display xprop -root _NET_CLIENT_LIST_STACKING |
        sed 's/.*# //; s/, /\n/g' | xargs -n1 printf '%d\n' |
        awk -v a="$(printf '%d' "$1")" -v b="$(printf '%d' "$2")" \
            '$1 == a {seen_a = NR} $1 == b {seen_b = NR} END {exit !(seen_a > seen_b && seen_b)}'
}
# Holds Alt and presses Tab $1 times, as a person switching windows does.
alt_tab() {
    local keys=() i
    for ((i = 0; i < $1; i++)); do
        keys+=(key Tab)
    done
    DISPLAY=$display xdotool keydown alt "${keys[@]}" keyup alt
}
# The game with its flight log open and another program's window over it: Alt+Tab from that
# window must reach the game, and Esc in the log must give the keys back to the game, raised
# over the other window so the student sees the ship the arrows fly.
check_switching() {
    local game_window=$1 log other other_pid tabs reached=
    DISPLAY=$display xdotool windowactivate --sync "$game_window" 2>/dev/null
    DISPLAY=$display xdotool key ctrl+l
    if ! log=$(other_window_of "$game_pid" "$game_window"); then
        fail "Ctrl+L opened no flight log window"
        return
    fi
    DISPLAY=$display xmessage -title astrodrift-check-other -geometry 700x500+0+0 \
        "another program" >/dev/null 2>&1 &
    other_pid=$!
    x_pids+=("$other_pid")
    if ! other=$(window_titled astrodrift-check-other); then
        fail "the other program's window did not open"
        return
    fi
    for tabs in 1 2 3; do
        DISPLAY=$display xdotool windowactivate --sync "$other" 2>/dev/null
        await_active "$other" || continue
        # The window manager starts its cycle from the window it last focused.
        sleep 0.5
        alt_tab "$tabs"
        if await_active "$game_window"; then
            reached=$tabs
            break
        fi
    done
    if [[ -z "$reached" ]]; then
        fail "Alt+Tab from another program never reaches the game window while its flight log is open"
    else
        echo "Alt+Tab reaches the game window while its flight log is open"
    fi
    DISPLAY=$display xdotool windowactivate --sync "$other" 2>/dev/null
    DISPLAY=$display xdotool windowactivate --sync "$log" 2>/dev/null
    if ! await_active "$log"; then
        fail "the flight log window could not be activated"
    else
        DISPLAY=$display xdotool key Escape
        if ! await_active "$game_window"; then
            fail "after Esc closed the flight log, the game window does not have the focus"
        elif ! stacked_above "$game_window" "$other"; then
            fail "after Esc closed the flight log, the game window has the focus under another window"
        else
            echo "Esc in the flight log gives the keys back to the game window, raised"
        fi
    fi
    kill "$other_pid" 2>/dev/null || true
}
# Waits up to WaitSeconds for process $1 to end; then its exit status is in ended_status.
await_end() {
    local waited=0
    while kill -0 "$1" 2>/dev/null && ((waited < WaitSeconds * 10)); do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -0 "$1" 2>/dev/null && return 1
    ended_status=0
    wait "$1" || ended_status=$?
}
# Ends the game if it still runs, and fails if it, or any other process of that program, is
# left running.
end_game() {
    if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
        await_end "$game_pid" || kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=
    local exe
    for exe in /proc/[0-9]*/exe; do
        if [[ "$(readlink "$exe" 2>/dev/null)" == "$game" ]]; then
            fail "the packaged game is still running (process ${exe//[^0-9]/})"
        fi
    done
}

if [[ ! -x "$game" ]]; then
    fail "the game package has no executable usr/bin/astrodrift"
elif ! start_desktop; then
    fail "could not start Xvfb with openbox to run the packaged game on"
else
    # env replaces itself by the game, so $! is the game's own process.
    env -u ASTRODRIFT_SCORE_KEY_FILE -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" \
        HOME="$scratch/no-config" XDG_CONFIG_HOME="$scratch/no-config" \
        XDG_CONFIG_DIRS="$scratch/no-config" "$game" </dev/null >"$scratch/game.log" 2>&1 &
    game_pid=$!
    if ! window=$(window_of "$game_pid"); then
        fail "the packaged game showed no window within ${WaitSeconds} s:"
        sed 's/^/  /' "$scratch/game.log"
    else
        echo "the packaged game opened its window under a window manager"
        # WM_CLASS(STRING) = "astrodrift", "Astrodrift": the instance, then the class.
        class=$(DISPLAY=$display xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
        startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
        if [[ -z "$class" || "$class" != "$startup_class" ]]; then
            fail "the window's class is '$class', the desktop entry's StartupWMClass '$startup_class'"
        else
            echo "the window's class $class is the desktop entry's StartupWMClass"
        fi
        # Task bars leave out utility windows that are transient for their program's leader. The
        # window is a group of its own (WM_HINTS) and does not ask to skip the task bar, so that
        # openbox's Alt+Tab, which leaves out such windows and utility windows while a normal
        # window of their group is open, reaches it with the flight log open.
        properties=$(DISPLAY=$display xprop -id "$window" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR \
            WM_HINTS)
        if ! grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY' <<<"$properties" ||
            ! grep -q 'WM_TRANSIENT_FOR(WINDOW): window id' <<<"$properties"; then
            fail "the window is not a transient utility window, so task bars list it:"
            sed 's/^/  /' <<<"$properties"
        fi
        leader=$(sed -n 's/.*group leader: \(0x[0-9a-f]*\).*/\1/p' <<<"$properties")
        if [[ -z "$leader" ]] || (($(printf '%d' "$leader") != $(printf '%d' "$window"))); then
            fail "the window is not a group of its own (group leader '${leader}')"
        fi
        check_switching "$window"
        DISPLAY=$display wmctrl -i -c "$window"
        if ! await_end "$game_pid"; then
            fail "the packaged game still runs ${WaitSeconds} s after the window manager closed it"
        elif ((ended_status != 0)); then
            fail "the window manager's close ended the game with status $ended_status, not 0:"
            sed 's/^/  /' "$scratch/game.log"
            game_pid=
        else
            echo "the window manager's close ended the game with status 0"
            game_pid=
        fi
    fi
    end_game
fi

# Packaged facts that the build takes from the project's version.
if [[ -x "$game" ]]; then
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$game" --version 2>&1 ||
        true)
    [[ "$answer" == "Astrodrift $version" ]] ||
        fail "astrodrift --version says '$answer', not 'Astrodrift $version'"
fi
metainfo="$scratch/astrodrift/usr/share/metainfo/io.github.astrodrift.Astrodrift.metainfo.xml"
if [[ -f "$metainfo" ]] && ! grep -q "<release version=\"$version\"" "$metainfo"; then
    fail "the metainfo's latest release is not $version"
fi
for package in astrodrift astrodrift-teacher; do
    changelog="$scratch/$package/usr/share/doc/$package/changelog.gz"
    if [[ -f "$changelog" ]] && [[ "$(zcat "$changelog" | head -1)" != "$package ($version) "* ]]; then
        fail "$package's changelog does not start with version $version"
    fi
done

# No packaged program may search a library folder of its own, least of all the current one.
if ! packaging_runpaths=$("$(dirname "$0")/check_runpath.sh" "$scratch"/*/usr/bin 2>&1); then
    fail "a packaged program has a library search path:"
    sed 's/^/  /' <<<"$packaging_runpaths"
fi

checker="$scratch/astrodrift-teacher/usr/bin/astrodrift-check"
# A code the game makes with the shipped key for an initial J and 62 seconds.
readonly SampleCode=KQPT-JVTR-KFHK
readonly SampleReading="$SampleCode: initial J, time 62 seconds (fast-time marker present), seal holds"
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
    status=0
    without_key_setting timeout 10 "$checker" "$SampleCode" </dev/null >"$scratch/checker.log" 2>&1 ||
        status=$?
    if ((status != 0)) || [[ "$(cat "$scratch/checker.log")" != "$SampleReading" ]]; then
        fail "the unpacked astrodrift-check did not find its key beside itself (exit status $status):"
        sed 's/^/  /' "$scratch/checker.log"
    else
        echo "the unpacked astrodrift-check finds its package's key beside itself"
    fi
else
    fail "the teacher package has no executable usr/bin/astrodrift-check"
fi

# lintian, Debian's own package check: no errors and no warnings; its notes are shown.
if lintian --allow-root --display-info --tag-display-limit 0 --fail-on error,warning \
    "$package_dir/astrodrift_${version}_${architecture}.deb" \
    "$package_dir/astrodrift-teacher_${version}_${architecture}.deb" >"$scratch/lintian.log" 2>&1; then
    echo "lintian finds no errors and no warnings; its notes:"
    grep -E '^[IPX]: ' "$scratch/lintian.log" | sed 's/^/  /' || echo "  none"
else
    fail "lintian finds errors or warnings:"
    sed 's/^/  /' "$scratch/lintian.log"
fi

if ((failures > 0)); then
    echo "$failures packaging check(s) failed"
    exit 1
fi
echo "both packages are as expected"
