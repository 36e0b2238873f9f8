#!/usr/bin/env bash
# Builds the two Debian packages from one release build and checks them:
#   build/package/astrodrift_<version>_<arch>.deb          the game
#   build/package/astrodrift-teacher_<version>_<arch>.deb  astrodrift-check, for teachers
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
astrodrift_install_packages "${ASTRODRIFT_GAME_PACKAGES[@]}" "${ASTRODRIFT_PACKAGING_PACKAGES[@]}"

build=build/package

# Debian's hardening flags (fortified functions, stack protector, read-only relocations bound at
# start-up), as its own packages are built.
hardening() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# Configured for /usr, where the packages install.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DASTRODRIFT_WARNINGS_AS_ERRORS=ON \
    -DASTRODRIFT_SANITIZE=OFF -DASTRODRIFT_BUILD_TESTS=OFF -DASTRODRIFT_BUILD_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(hardening CPPFLAGS) $(hardening CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(hardening LDFLAGS)"
cmake --build "$build"
# The project's version, as CMake read it: the packages, the metainfo and --version carry it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
(cd "$build" && cpack -G DEB)
packaging/check_packages.sh "$build" "$version"

arch=$(dpkg --print-architecture)
echo "astrodrift: packages ready:"
echo "  $build/astrodrift_${version}_${arch}.deb"
echo "  $build/astrodrift-teacher_${version}_${arch}.deb"
