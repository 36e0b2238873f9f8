#!/usr/bin/env bash
# Builds the two Debian packages from one release build and checks them:
#   build/package/astrodrift_<version>_<arch>.deb          the game
#   build/package/astrodrift-teacher_<version>_<arch>.deb  astrodrift-check, for teachers
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
# dpkg-dev gives dpkg-shlibdeps, which works out the library dependencies; file is used by
# the package check.
astrodrift_install_packages dpkg-dev file

version=$(sed -n 's/^project(Astrodrift VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build=build/package

# Configured for /usr, where the packages install: each program is built with the path of its
# package's score-key file under that prefix.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DASTRODRIFT_WARNINGS_AS_ERRORS=ON \
    -DASTRODRIFT_SANITIZE=OFF -DASTRODRIFT_BUILD_TESTS=OFF -DASTRODRIFT_BUILD_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build"
(cd "$build" && cpack -G DEB)
packaging/check_packages.sh "$build" "$version"

arch=$(dpkg --print-architecture)
echo "astrodrift: packages ready:"
echo "  $build/astrodrift_${version}_${arch}.deb"
echo "  $build/astrodrift-teacher_${version}_${arch}.deb"
