# Installs the Debian packages that building, testing and packaging Astrodrift need.
# Sourced by run.sh, test.sh and package.sh; does nothing when all are present.

# Building and running the game (run.sh): the compiler, Qt with its translation tools, xcb for
# the game window's X11 window type and the fonts the window asks for.
ASTRODRIFT_GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libxcb1-dev
    # The game's sounds, and its voice: Debian's CMake files of the speech module need the
    # declarative module's.
    qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fontconfig fonts-liberation2
)

# The whole suite (test.sh): the game's packages, the test and benchmark libraries, python3 and
# LibreOffice Calc (headless, no desktop) for reading the flight log's CSV back, the desktop
# entry and metainfo checkers, clang for the fuzzers, and an X server (xvfb, with xauth for
# xvfb-run) and a session bus (dbus-daemon) for the window benchmarks on a real display
# (bench/run_window_bench.sh), and OpenSSL's headers, against whose HMAC a test checks the score
# code's seal (the game itself links no OpenSSL).
ASTRODRIFT_PACKAGES=(
    "${ASTRODRIFT_GAME_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev python3 libreoffice-calc-nogui libssl-dev
    desktop-file-utils appstream
    clang libclang-rt-14-dev
    xvfb xauth dbus-daemon
)

# Building and checking the Debian packages (package.sh), on top of the game's packages:
# dpkg-dev for dpkg-shlibdeps, which works out the library dependencies; file and lintian for
# the package checks; and an X server with a window manager (xvfb, openbox, wmctrl, x11-utils)
# and keys sent from outside (xdotool) to see the packaged game's window named as its desktop
# entry says, reached by Alt+Tab and closed as a desktop closes it.
ASTRODRIFT_PACKAGING_PACKAGES=(
    dpkg-dev file lintian
    xvfb openbox wmctrl x11-utils xdotool
)

# The screen-reader check (a11y.sh), on top of the whole suite's packages: the screen reader,
# the speech server with its ALSA output and a voice (the voice is only recommended by the speech
# server, so an install without recommends leaves it out), the accessibility bus and its registry, a
# session bus, a virtual display, and keys and accessible actions sent from outside the game.
ASTRODRIFT_A11Y_PACKAGES=(
    orca speech-dispatcher speech-dispatcher-audio-plugins speech-dispatcher-espeak-ng
    at-spi2-core dbus-x11 python3-pyatspi
    xvfb xauth xdotool pulseaudio
)

# The browser edition (web.sh builds it, test.sh tests it): Debian's emscripten with its
# optimiser's node modules, python3 for writing the page, and the three engines the page is
# tested in: Chromium and Firefox ESR, which the tests drive headless through puppeteer-core
# from npm (web/package-lock.json; it downloads no browser), and WebKitGTK through its
# WebDriver, on a virtual X display. npm comes with Debian's nodejs package or from the npm
# package, see below.
ASTRODRIFT_WEB_PACKAGES=(
    emscripten binaryen nodejs python3 chromium firefox-esr webkit2gtk-driver xvfb
)

astrodrift_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

# Usage: astrodrift_install_packages [packages...]
# Installs those that are missing of the given packages, or of the whole suite's without any.
astrodrift_install_packages() {
    local -a wanted=("$@")
    if ((${#wanted[@]} == 0)); then
        wanted=("${ASTRODRIFT_PACKAGES[@]}")
    fi
    local -a missing
    mapfile -t missing < <(astrodrift_missing_packages "${wanted[@]}")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    local -a as_root
    if [[ $(id -u) -eq 0 ]]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "astrodrift: these Debian packages are missing and neither root nor sudo is available to install them:" >&2
        echo "  ${missing[*]}" >&2
        echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "astrodrift: installing ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The browser edition's packages, and npm when no npm is on the PATH: some nodejs packages bring
# their own npm, and Debian's npm package would conflict with them.
astrodrift_install_web_packages() {
    local -a wanted=("${ASTRODRIFT_WEB_PACKAGES[@]}")
    if ! command -v npm >/dev/null 2>&1; then
        wanted+=(npm)
    fi
    astrodrift_install_packages "${wanted[@]}"
}
