# Installs the Debian packages that building and testing Astrodrift needs.
# Sourced by run.sh, test.sh and package.sh; does nothing when all are present.

ASTRODRIFT_PACKAGES=(
    g++ cmake ninja-build pkgconf
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libgl-dev
    fontconfig fonts-liberation2
    desktop-file-utils appstream
    clang libclang-rt-14-dev
)

astrodrift_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

# Usage: astrodrift_install_packages [extra packages...]
astrodrift_install_packages() {
    local -a missing
    mapfile -t missing < <(astrodrift_missing_packages "${ASTRODRIFT_PACKAGES[@]}" "$@")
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
