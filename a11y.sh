#!/usr/bin/env bash
# The screen-reader check: the real game window with the real screen reader listening.
#
# On a virtual display (Xvfb) with its own session bus and accessibility bus (AT-SPI registry),
# it starts Orca with a debug log, starts the game (tests/window/a11y_game.cpp: the game with
# fixed start positions), plays two flights by keys and AT-SPI actions, and then reads from
# Orca's log what Orca actually spoke (its "SPEECH OUTPUT" lines), checking each expected
# utterance and that no move was spoken twice:
#   1. Start Game, the 73-second record route (thrusts, coasts, turns, typed headings, seven
#      beams, the flip to the right screen), the race-complete message, a name and its code,
#      Ctrl+R;
#   2. Restart, Start Game, a beam, a typed heading left in the heading box, and three thrusts
#      pressed through AT-SPI while the box keeps the focus, the last into a rock;
#   3. Restart, Enter, and three thrusts 4 seconds apart;
#   4. the browser page (build/web/astrodrift.html, which ./web.sh builds) in a freshly started
#      Chromium, not headless: the help read by Down from its top, Enter, three thrusts by the
#      arrow keys 4 seconds apart, Alt+R twice, Ctrl+E and "Exit".
# It also reads from the events Orca logged that the heading box never sent its unchanged text
# again (a deletion and insertion of the same text).
# Orca speaks through the check's own speech server. Its sound goes to a null sink of the
# check's own PulseAudio, so each sentence takes as long as it would be heard, and the server's
# log tells what was cut off: after Enter the start sentence begins within 2 seconds, with keys
# 4 seconds apart each move's sentence ends before the next begins, and the page's "has ended"
# is heard to its end. With no PulseAudio the sound goes to ALSA's null device, which finishes
# every sentence at once, and the timings are not checked. Either way the check is silent.
# Takes about four minutes. Keeps its files (Orca's log among them) in build/a11y/.
# ASTRODRIFT_A11Y_DISPLAY names the X display to use (":21"); the check starts Xvfb there unless
# a server already runs on it. Without it the check picks a free display of its own.
# ASTRODRIFT_A11Y_PAGE_STARTS=N plays, in place of all this, only the page's start N times, each
# in a newly started Chromium: Enter and one Up arrow by keys alone, counting the starts in which
# the arrow flew rather than moving Orca's reading cursor (about 17 seconds a start).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_packages "${ASTRODRIFT_PACKAGES[@]}" "${ASTRODRIFT_A11Y_PACKAGES[@]}"

cmake --preset asan >/dev/null
cmake --build --preset asan --target astrodrift_a11y_game

out=$PWD/build/a11y
rm -rf "$out"
mkdir -p "$out/home" "$out/run"
chmod 700 "$out/run"
# A fresh home: Orca starts with its default settings and writes nothing of the user's.
export HOME=$out/home XDG_RUNTIME_DIR=$out/run XDG_CONFIG_HOME=$out/home/.config
export XDG_DATA_HOME=$out/home/.local/share XDG_CACHE_HOME=$out/home/.cache
export ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DISPLAY

# Orca runs once per user: a second one would quit at once, or take the first one's place, and
# the check would then find nothing of the game to press.
if others=$(pgrep -u "$(id -u)" -f '(^|/)orca( |$)' | tr '\n' ' ') && [[ -n $others ]]; then
    echo "a11y: another Orca of user $(id -un) is running (process $others); the check needs" \
        "its own. End that Orca, or run the check as another user." >&2
    exit 1
fi

# Usage: stop_within SECONDS PID...
# Asks each process to end and ends those still running after the given time: a speech server
# waiting on its sound output does not answer the first request.
stop_within() {
    local seconds=$1 pid i running
    shift
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
    done
    for ((i = 0; i < seconds * 10; i++)); do
        running=0
        for pid in "$@"; do
            if kill -0 "$pid" 2>/dev/null; then
                running=1
            fi
        done
        ((running)) || return 0
        sleep 0.1
    done
    for pid in "$@"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
}
stop() {
    stop_within 5 "$@"
}

# What the check started, ended last first; the speech server's voices are its own children.
pids=()
speechd=
cleanup() {
    local i voices=()
    if [[ -n $speechd ]]; then
        mapfile -t voices < <(ps -o pid= --ppid "$speechd" 2>/dev/null | tr -d " ")
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[i]}"
        if [[ ${pids[i]} == "$speechd" && ${#voices[@]} -gt 0 ]]; then
            stop "${voices[@]}"
        fi
    done
    if [[ -n ${DBUS_SESSION_BUS_PID:-} ]]; then
        stop "$DBUS_SESSION_BUS_PID"
    fi
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local seconds=$1
    shift
    local i
    for ((i = 0; i < seconds * 10; i++)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    echo "a11y: timed out waiting for: $*" >&2
    return 1
}

# The display asked for, or a number no other X server on the machine holds (other checks may
# run at once).
if [[ -n ${ASTRODRIFT_A11Y_DISPLAY:-} ]]; then
    number=${ASTRODRIFT_A11Y_DISPLAY#:}
    if [[ -e /tmp/.X11-unix/X$number ]]; then
        export DISPLAY=":$number"
    else
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
        pids+=($!)
        export DISPLAY=":$number"
        wait_for 10 test -e "/tmp/.X11-unix/X$number"
    fi
fi
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    [[ -n ${DISPLAY:-} ]] && break
    number=$((200 + RANDOM % 700))
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    sleep 1
    if kill -0 "$xvfb" 2>/dev/null; then
        pids+=("$xvfb")
        export DISPLAY=":$number"
        break
    fi
done
if [[ -z ${DISPLAY:-} ]]; then
    echo "a11y: could not start Xvfb; see $out/xvfb.log" >&2
    exit 1
fi

eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)

# Speech at its real speed: a PulseAudio of the check's own with a null sink plays each sentence
# for as long as it lasts, so that the speech server's log tells when each began and ended, and
# which one was cut off. With no PulseAudio the sound goes to ALSA's null device, which finishes
# every sentence at once: the check then hears what is said, not how long it takes.
speech_timed=no
if command -v pulseaudio >/dev/null; then
    pulseaudio --daemonize=no --exit-idle-time=-1 -n -L module-null-sink \
        -L module-native-protocol-unix >"$out/pulseaudio.log" 2>&1 &
    pids+=($!)
    if wait_for 10 test -S "$XDG_RUNTIME_DIR/pulse/native"; then
        speech_timed=yes
    fi
fi

# The speech server, started here so that the check holds it and ends it. Its configuration is
# the system's with the sound sent to the null sink, or else to ALSA's null device: with no
# sound card the server would wait for ever on an output that never opens, and Orca with it.
# No client may start a server of its own in its place.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
if [[ $speech_timed == yes ]]; then
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'END'
Include "/etc/speech-dispatcher/speechd.conf"
AudioOutputMethod "pulse"
LogLevel 5
DisableAutoSpawn
END
else
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'END'
Include "/etc/speech-dispatcher/speechd.conf"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DisableAutoSpawn
END
fi
speech-dispatcher --run-single --timeout 0 --log-dir "$out" >"$out/speech-dispatcher.out" 2>&1 &
speechd=$!
pids+=("$speechd")
wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
# Speaks a sentence through the check's speech server and waits until it has been spoken.
server_speaks() {
    kill -0 "$speechd" 2>/dev/null && timeout 10 spd-say --wait "$1" >/dev/null 2>&1
}
if ! server_speaks "The speech server is ready."; then
    echo "a11y: the speech server does not speak; see $out/speech-dispatcher.log" >&2
    exit 1
fi

orca --debug-file="$out/orca.log" >"$out/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
# Orca writes its log in blocks, so readiness is waited for, not read from the log.
sleep 6

page=$PWD/build/web/astrodrift.html
# Usage: start_chromium PROFILE-FOLDER: opens the page in a newly started Chromium with a profile
# of its own, not headless, and gives its window the keys; $chromium is its process.
start_chromium() {
    local args=(--force-renderer-accessibility --disable-gpu --no-first-run
        --no-default-browser-check --password-store=basic --disable-background-networking
        --disable-component-update --disable-sync --user-data-dir="$1" --window-size=1100,700)
    # Chromium's sandbox refuses to run as root; anyone else keeps it.
    [[ $(id -u) -eq 0 ]] && args+=(--no-sandbox)
    chromium "${args[@]}" "file://$page?seed=5&lang=en" >>"$out/chromium.log" 2>&1 &
    chromium=$!
    pids+=("$chromium")
    wait_for 30 xdotool search --onlyvisible --class chromium
    xdotool windowfocus "$(xdotool search --onlyvisible --class chromium | tail -1)"
}

# ASTRODRIFT_A11Y_PAGE_STARTS=N plays only the page, N times, each from a newly started
# Chromium, as a student would: no control is reached through AT-SPI. Once the page has loaded
# (and Orca has begun to read it) come Enter, which starts the flight, and one Up arrow. The
# arrow flew when the page's screen-reader sentence tells the first second; when Orca's reading
# mode took it, it moved Orca's cursor instead. Counts the starts in which the first arrow flew,
# and passes only when all did.
page_starts=${ASTRODRIFT_A11Y_PAGE_STARTS:-0}
if ((page_starts > 0)); then
    if [[ ! -f $page ]]; then
        echo "a11y: $page is not built (./web.sh builds it)" >&2
        exit 1
    fi
    flew=0
    for ((start = 1; start <= page_starts; start++)); do
        start_chromium "$out/chromium-$start"
        sleep 8
        xdotool key --clearmodifiers Return
        sleep 3
        xdotool key --clearmodifiers Up
        sleep 2
        if /usr/bin/python3 - <<'END'
import re
import sys
import pyatspi

# The sentence of the first second, "10 at 90, 1 second.", in the page's live region.
moved = re.compile(r"\b\d+ at \d+, 1 second\.")
def texts(node, depth=0):
    if node is None or depth > 40:
        return
    yield node.name or ""
    try:
        text = node.queryText()
        yield text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    for child in node:
        yield from texts(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and "chromium" in (app.name or "").lower():
        if any(moved.search(t) for t in texts(app)):
            sys.exit(0)
sys.exit(1)
END
        then
            flew=$((flew + 1))
            echo "a11y: start $start: the first arrow flew"
        else
            echo "a11y: start $start: THE FIRST ARROW DID NOT FLY"
        fi
        stop "$chromium"
        wait "$chromium" 2>/dev/null || true
        sleep 2
    done
    echo "a11y: from a newly started Chromium the first arrow flew $flew of $page_starts times"
    ((flew == page_starts))
    exit
fi

# Orca turns on AT-SPI for applications through the session bus, as on a desktop: the game is
# started with no setting that forces its accessibility on.
build/asan/tests/window/astrodrift_a11y_game >"$out/game.log" 2>&1 &
game=$!
pids+=("$game")
wait_for 30 xdotool search --pid "$game"
window=$(xdotool search --pid "$game" | head -1)
xdotool windowfocus "$window"
sleep 4

# Keys go to the focused window, one at a time, with time for Orca to hear each.
key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.25
}
type_text() {
    local c
    for ((c = 0; c < ${#1}; c++)); do
        key "${1:c:1}"
    done
}
# A typed heading: back from "10 m/s/s" over "Zero m/s/s" and the clockwise arrow into the
# heading box (whose text is then selected), the digits, and Enter unless told to stay.
heading() {
    key shift+Tab shift+Tab shift+Tab
    type_text "$1"
    if [[ ${2:-} != stay ]]; then
        key Return
    fi
}
# Presses a button through its AT-SPI action, as assistive technology would; the focus stays.
press() {
    /usr/bin/python3 - "$1" <<'EOF'
import sys
import pyatspi

name = sys.argv[1]
for app in pyatspi.Registry.getDesktop(0):
    if app is None or "astrodrift" not in (app.name or "").lower():
        continue
    button = pyatspi.findDescendant(
        app, lambda o: o.name == name and o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if button is not None:
        button.queryAction().doAction(0)
        sys.exit(0)
sys.exit("a11y: no button named " + name)
EOF
    sleep 0.5
}
fly() {
    local move
    for move in $1; do
        case $move in
        T) key Up ;;
        C) key Down ;;
        R) key Right ;;
        L) key Left ;;
        H*) heading "${move#H}" ;;
        esac
    done
}

# The record route, as tests/support/routes.h keeps it.
record_route="H15 T H10 T H0 T R T T T T T T
    T T R T H85 T H95 T H180 T T T L L T H210 T T L L T T R R T
    T L L T R R T T T H235 T
    H240 T T T L T H200 T H135 T
    H110 T T T T H85 T T H90 T H55 T H60 T H55 T H30 T H55 T H20 T
    H40 T H45 T L T T T T T T T T T H80 T H35 T H105 T H0 T C C H150 T L T H160 T
    H150 T R R T H175 T L T C"

echo "a11y: flight 1, the record route"
key Return
fly "$record_route"
sleep 1
type_text Kim
key Return
sleep 1
key ctrl+r
sleep 2
# Asked again, the same answer is said again.
key ctrl+r
sleep 2
key ctrl+e
sleep 2

echo "a11y: flight 2, a beam and a crash"
press Restart
sleep 1
key Return
fly "H15 T H10 T H0 T R T T T T T T"
heading 90 stay
press "10 m/s/s"
press "10 m/s/s"
press "10 m/s/s"
sleep 3

# Heard in time: Enter, then a thrust every 4 seconds, the pace of a student by ear. The speech
# server's log tells when the start sentence began and whether each move's sentence ended
# before the next began.
now() { date +%H:%M:%S.%6N; }
echo "a11y: flight 3, a key every 4 seconds"
press Restart
sleep 2
desktop_enter=$(now)
key Return
sleep 4
for move in 1 2 3; do
    key Up
    sleep 4
done
desktop_done=$(now)

# Acts on a control of the page through AT-SPI, as a screen reader's user reaching it would:
# "press NAME" presses the button of that name, "focus NAME" moves the focus to the control of
# that name.
in_page() {
    /usr/bin/python3 - "$1" "$2" <<'EOF'
import sys
import pyatspi

action, name = sys.argv[1:]
roles = {"press": [pyatspi.ROLE_PUSH_BUTTON], "focus": [pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT,
                                                      pyatspi.ROLE_PUSH_BUTTON]}[action]
for app in pyatspi.Registry.getDesktop(0):
    if app is None or "chromium" not in (app.name or "").lower():
        continue
    found = pyatspi.findDescendant(
        app, lambda o: o.name == name and o.getRole() in roles and
        o.getState().contains(pyatspi.STATE_SHOWING))
    if found is not None:
        if action == "press":
            found.queryAction().doAction(0)
        else:
            # Chromium does not always take a focus asked for through AT-SPI at the first
            # asking: ask until the control says it has it.
            import time
            for _ in range(10):
                found.queryComponent().grabFocus()
                time.sleep(0.3)
                if found.getState().contains(pyatspi.STATE_FOCUSED):
                    break
            else:
                sys.exit(f"a11y: the page's {name} did not take the focus")
        sys.exit(0)
sys.exit(f"a11y: nothing in the page to {action} named {name}")
EOF
    sleep 1
}

if [[ -f $page ]]; then
    echo "a11y: the page in Chromium"
    stop "$game"
    # What Orca says from here on is the page's.
    page_from=$(date +%H:%M:%S.%6N)
    start_chromium "$out/chromium"
    sleep 8
    # The help, read line by line from its top in the screen reader's focus mode; then back to
    # "Start Game".
    in_page press Help
    sleep 2
    help_from=$(now)
    in_page focus "Help text"
    sleep 3
    key Down
    sleep 3
    key Down
    sleep 3
    help_done=$(now)
    in_page focus "Start Game"
    sleep 3
    page_enter=$(now)
    key Return
    sleep 4
    for move in 1 2 3; do
        key Up
        sleep 4
    done
    page_done=$(now)
    key alt+r
    sleep 4
    key alt+r
    sleep 4
    key ctrl+e
    sleep 4
    # "Exit": the page says that the game has ended, and closes its tab only once that has been
    # heard.
    exit_at=$(now)
    in_page press Exit
    sleep 10
    exit_done=$(now)
else
    echo "a11y: $page is not built (./web.sh builds it); the page's part is left out"
fi

# After all Orca said, the speech server still speaks: it never hung on its sound output.
server_spoke_at_the_end=yes
server_speaks "The check is over." || server_spoke_at_the_end=no

# Orca writes out the rest of its log as it quits.
stop "$game"
wait "$game" 2>/dev/null || true
stop_within 30 "$orca"
wait "$orca" 2>/dev/null || true
# One utterance a line; one that runs over several lines of the log is kept whole, its lines
# joined by a blank. spoken.txt has them all, desktop.txt those before the page's part,
# page.txt the page's and help.txt those while the page's help was read.
/usr/bin/python3 - "$out" "${page_from:-99}" "${help_from:-99}" "${help_done:-99}" <<'EOF'
import re
import sys

out, page_from, help_from, help_done = sys.argv[1:]
log = open(out + "/orca.log", encoding="utf-8", errors="replace").read()
files = {name: open(f"{out}/{name}.txt", "w", encoding="utf-8") for name in ("spoken", "desktop", "page", "help")}
pattern = r"^(\S+) - SPEECH OUTPUT: '(.*?)'(?= ?\[?\{'established| *$)"
for found in re.finditer(pattern, log, re.S | re.M):
    text = " ".join(found.group(2).split("\n"))
    print(text, file=files["spoken"])
    print(text, file=files["page" if found.group(1) >= page_from else "desktop"])
    if help_from <= found.group(1) <= help_done:
        print(text, file=files["help"])
EOF
echo "a11y: Orca spoke $(wc -l <"$out/spoken.txt") utterances; they are in $out/spoken.txt"

failures=0
heard=$out/desktop.txt
expect() {
    if grep -qF -- "$1" "$heard"; then
        echo "  heard: $1"
    else
        echo "  NOT HEARD: $1"
        failures=$((failures + 1))
    fi
}
expect_count() { # count text
    local n
    n=$(grep -cF -- "$2" "$heard" || true)
    if [[ $n -eq $1 ]]; then
        echo "  heard $1 times: $2"
    else
        echo "  HEARD $n TIMES, NOT $1: $2"
        failures=$((failures + 1))
    fi
}

echo "a11y: checking what Orca spoke"
expect "Flying from the bottom edge, pointing right."
expect "10 at 15, 1 second."
expect "Heading 15 degrees."
expect "Heading 180 degrees."
expect "Beam 4 broken, 6 left."
expect "broken, none left."
expect "Now on the right screen."
expect "Congratulations, you have cleared all 7 beams.  Your time was 73 seconds."
expect "Type your name in the name box and press Enter for your score code."
# Said when it is made and at the end of each of the two Ctrl+R.
expect_count 3 "Your code is N N N N dash K V H W dash N N N N."
expect_count 2 "0 of 7 beams left, on the right screen."
expect "No beams left."
# Each restart says where the new game starts, and each start where the ship flies from.
expect_count 2 "New game. The ship starts on the "
expect "New game. The ship starts on the bottom edge, pointing right. Press Enter to start."
expect_count 3 "Flying from the "
expect "Hit a rock: the flight is over."
# Seven beams in flight 1 and beam 4 again in flight 2.
expect_count 8 " broken, "
if [[ -f $page ]]; then
    echo "  the page:"
    heard=$out/page.txt
    expect "If the arrow keys read the page, press Insert+A in Orca or Insert+Space in NVDA."
    expect "10 at 90, 1 second."
    expect "20 at 90, 2 seconds."
    expect "30 at 90, 3 seconds."
    expect_count 2 "time 3 seconds, fuel 197. Heading 90 degrees."
    expect "Nearest beam: beam "
    echo "  the page's help, from its top:"
    heard=$out/help.txt
    expect "YOUR MISSION:"
    expect "Break all seven green laser beams"
    if grep -qF "May the FORCE" "$heard"; then
        echo "  THE HELP WAS READ FROM ITS END"
        failures=$((failures + 1))
    fi
fi

# Each second of each flight was told once: flight 1 up to 73 s, flight 2 up to 12 s, flight 3
# up to 3 s.
mapfile -t splits < <(grep -nF "New game." "$out/desktop.txt" | cut -d: -f1)
for flight in 1 2 3; do
    if [[ $flight -eq 1 ]]; then
        part=$(head -n "$((splits[0] - 1))" "$out/desktop.txt")
        last=73
    elif [[ $flight -eq 2 ]]; then
        part=$(sed -n "${splits[0]},$((splits[1] - 1))p" "$out/desktop.txt")
        last=12
    else
        part=$(tail -n "+${splits[1]}" "$out/desktop.txt")
        last=3
    fi
    for ((t = 1; t <= last; t++)); do
        unit=seconds
        [[ $t -eq 1 ]] && unit=second
        # A move's sentence: "10 at 90, 3 seconds."
        n=$(grep -cE "[0-9]+ at [0-9]+, $t $unit\." <<<"$part" || true)
        if [[ $n -ne 1 ]]; then
            echo "  FLIGHT $flight: second $t TOLD $n TIMES"
            failures=$((failures + 1))
        fi
    done
    echo "  flight $flight: each of seconds 1 to $last told once"
done

# Heard in time, from the speech server's log: when each sentence began to sound, and whether it
# was played to its end or stopped. The start sentence begins within 2 seconds of Enter, and
# each move's sentence ends before the next one begins.
timing() { # name enter done start-sentence
    /usr/bin/python3 - "$out/speech-dispatcher.log" "$@" <<'EOF'
import datetime
import re
import sys

log, name, enter, done, start_sentence = sys.argv[1:]
text = open(log, encoding="utf-8", errors="replace").read()
day = datetime.date.today()
def at(clock):
    return datetime.datetime.combine(day, datetime.time.fromisoformat(clock)).timestamp()
def stamp(found):
    # The log writes the microseconds without their leading zeros.
    return at(found.group(1)) + int(found.group(2)) / 1e6
pattern = (r"^\[\w+ \w+ +\d+ (\d+:\d+:\d+) \d+ : (\d+)\] speechd: +"
           r"(?:Command sent to output module: \|<speak>(.*?)</speak>\||INDEX MARK: __spd_(end|stopped))")
said = []  # [began, text, ended, how]
for found in re.finditer(pattern, text, re.S | re.M):
    if found.group(3) is not None:
        # Orca marks each word for the server: the marks are left out.
        words = re.sub(r"<[^>]*>", "", found.group(3))
        said.append([stamp(found), " ".join(words.split()), None, None])
    elif said and said[-1][2] is None:
        said[-1][2:] = [stamp(found), found.group(4)]
enter, done = at(enter), at(done)
said = [s for s in said if enter <= s[0] <= done]
failures = 0
first = next((s for s in said if start_sentence in s[1]), None)
if first is None:
    print(f"  {name}: \"{start_sentence}...\" NOT SPOKEN")
    failures += 1
else:
    delay = first[0] - enter
    # The start comes within 2 seconds of Enter; "Exit" need only be heard whole.
    ok = delay <= 2 or name == "exit"
    failures += not ok
    if name == "exit" and first[3] != "end":
        print(f"  {name}: THE SENTENCE WAS CUT OFF ({first[3]})")
        failures += 1
    print(f"  {name}: \"{start_sentence}...\" began {delay:.2f} s after the key, "
          f"lasting {(first[2] or first[0]) - first[0]:.2f} s" + ("" if ok else ", LATER THAN 2 S"))
move = re.compile(r"\d+ at \d+, \d+ seconds?\.|Hit a rock")
moves = [i for i, s in enumerate(said) if move.search(s[1])]
if len(moves) < 3 and name != "exit":
    print(f"  {name}: ONLY {len(moves)} MOVE SENTENCES SPOKEN")
    failures += 1
for i in moves:
    began, words, ended, how = said[i]
    following = [s for s in said[i + 1:] if move.search(s[1])]
    cut = how != "end" or bool(following and ended and ended > following[0][0])
    failures += cut
    length = f"{ended - began:.2f} s" if ended else "no end"
    print(f"  {name}: {'CUT OFF' if cut else 'whole'} ({length}, {how}): {words}")
    if cut:
        after = next((s[1] for s in said[i + 1:]), "nothing")
        print(f"  {name}:   followed by: {after}")
for began, words, ended, how in said:
    print(f"{name} {began - enter:7.2f} {(ended or began) - enter:7.2f} {how}: {words}",
          file=open(log.rsplit("/", 1)[0] + "/timings.txt", "a", encoding="utf-8"))
sys.exit(1 if failures else 0)
EOF
}
if [[ $speech_timed == yes ]]; then
    echo "  speech at its real speed, through a null sink (all timings in $out/timings.txt):"
    timing desktop "$desktop_enter" "$desktop_done" "Flying from" ||
        failures=$((failures + 1))
    if [[ -f $page ]]; then
        timing page "$page_enter" "$page_done" "Flying from" || failures=$((failures + 1))
        timing exit "$exit_at" "$exit_done" "has ended" || failures=$((failures + 1))
    fi
else
    echo "  no PulseAudio: the speech's timings are not checked"
fi

# The heading box is rewritten only when its text changes: Orca's log of the events it received
# shows no deletion of the box's text followed by an insertion of the same text.
rewrites=$(grep -a "EVENT MANAGER: object:text-changed:" "$out/orca.log" | grep -aF "[text | Heading]" |
    sed -E 's/.*text-changed:([a-z]+) .*\([0-9]+, [0-9]+, (.*)\)$/\1 \2/' |
    awk '$1 == "insert" && previous == "delete " substr($0, 8) { n++ } { previous = $0 } END { print n + 0 }')
if [[ $rewrites -eq 0 ]]; then
    echo "  the heading box never sent its unchanged text again"
else
    echo "  THE HEADING BOX SENT ITS UNCHANGED TEXT AGAIN $rewrites TIMES"
    failures=$((failures + 1))
fi

# Orca spoke through the check's speech server, not into its log alone for want of a server.
if grep -aqF "SPEECH DISPATCHER: Speaking" "$out/orca.log" &&
    ! grep -aqE "SpawnError|SSIPCommunicationError" "$out/orca.log"; then
    echo "  Orca spoke through the speech server"
else
    echo "  ORCA DID NOT SPEAK THROUGH THE SPEECH SERVER"
    failures=$((failures + 1))
fi
if [[ $server_spoke_at_the_end == yes ]]; then
    echo "  the speech server still spoke at the end"
else
    echo "  THE SPEECH SERVER NO LONGER SPOKE AT THE END; see $out/speech-dispatcher.log"
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    echo "a11y: $failures checks failed; Orca's log is $out/orca.log" >&2
    exit 1
fi
echo "a11y: all checks passed"
