# Install rules, desktop integration and the two Debian packages that package.sh builds with
# CPack from one build:
#   astrodrift          component "game": the game, its desktop entry, icons and metainfo
#   astrodrift-teacher  component "teacher": astrodrift-check, the teachers' score-code checker
# Included from the top-level CMakeLists.txt once every target exists, so relative paths here
# are relative to the top of the source tree.
include(GNUInstallDirs)

set(ASTRODRIFT_APP_ID "io.github.astrodrift.Astrodrift")
set(ASTRODRIFT_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

foreach(target IN ITEMS astrodrift astrodrift-check)
    if(NOT TARGET ${target})
        message(WARNING "Target ${target} is not defined; installs and packages leave it out.")
    endif()
endforeach()
if(TARGET astrodrift)
    install(TARGETS astrodrift RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT game)
endif()
if(TARGET astrodrift-check)
    install(TARGETS astrodrift-check RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
            COMPONENT teacher)
endif()

install(FILES "${ASTRODRIFT_PACKAGING_DIR}/${ASTRODRIFT_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT game)
install(FILES "${ASTRODRIFT_PACKAGING_DIR}/${ASTRODRIFT_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT game)

# The score key setting, one copy in each package: the game writes codes with it and the
# checker reads them, and two packages cannot ship the same path. Each program is built with
# its own copy's path (window/executable.cmake, checker/CMakeLists.txt); a school's own key in
# /etc/xdg/astrodrift/score-key takes the place of both.
install(FILES "${ASTRODRIFT_PACKAGING_DIR}/score-key"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/astrodrift" COMPONENT game)
install(FILES "${ASTRODRIFT_PACKAGING_DIR}/score-key"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/astrodrift-teacher" COMPONENT teacher)

# The hicolor bitmaps are rendered from assets/icon.svg at build time, the same drawing as the
# window icon; the SVG itself goes in as the scalable size.
get_directory_property(astrodrift_icon_sizes DIRECTORY assets DEFINITION ASTRODRIFT_ICON_SIZES)
get_directory_property(astrodrift_assets_binary_dir DIRECTORY assets BINARY_DIR)
foreach(size IN LISTS astrodrift_icon_sizes)
    install(FILES "${astrodrift_assets_binary_dir}/icon-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${ASTRODRIFT_APP_ID}.png" COMPONENT game)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${ASTRODRIFT_APP_ID}.svg" COMPONENT game)

# Debian wants the licence of every package as share/doc/<package>/copyright.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/astrodrift"
        RENAME copyright COMPONENT game)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/astrodrift-teacher" RENAME copyright
        COMPONENT teacher)

if(ASTRODRIFT_BUILD_TESTS)
    # Warnings count as failures; hints (such as the game being listed under both Game and
    # Education, which is wanted) do not.
    add_test(NAME Packaging.DesktopEntryPassesValidation
             COMMAND desktop-file-validate
                     "${ASTRODRIFT_PACKAGING_DIR}/${ASTRODRIFT_APP_ID}.desktop")
    set_tests_properties(Packaging.DesktopEntryPassesValidation PROPERTIES
                         FAIL_REGULAR_EXPRESSION "(error|warning): ")
    add_test(NAME Packaging.MetainfoPassesValidation
             COMMAND appstreamcli validate --no-net
                     "${ASTRODRIFT_PACKAGING_DIR}/${ASTRODRIFT_APP_ID}.metainfo.xml")
    add_test(NAME Packaging.StagedInstallHoldsExactlyTheExpectedFiles
             COMMAND "${ASTRODRIFT_PACKAGING_DIR}/check_install.sh" "${CMAKE_COMMAND}"
                     "${CMAKE_BINARY_DIR}" "${ASTRODRIFT_PACKAGING_DIR}/installed_files.txt")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME astrodrift)
set(CPACK_PACKAGE_VENDOR "The Astrodrift developers")
set(CPACK_PACKAGE_CONTACT "Astrodrift developers <astrodrift@example.org>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# Each package's description starts with its own summary line; a shared summary (by default
# the project's description) would be put in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game teacher)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# <name>_<version>_<architecture>.deb, as Debian names its packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Library dependencies come from dpkg-shlibdeps (package dpkg-dev), run on each binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME astrodrift)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Liberation Sans stands in for the game's Arial and MS Sans Serif faces; no library links it.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "turn-based game about velocity and acceleration as vectors
Astrodrift is a teaching game set in a frictionless plane: the player steers a
ship through nine rocks and seven laser beams, one simulated second per move,
with the engine firing or off. Every past position stays on the screen, so the
whole flight can be seen as a sum of vectors. A finished race gives a rating
and a score code that a teacher can check with the astrodrift-teacher package.")

set(CPACK_DEBIAN_TEACHER_PACKAGE_NAME astrodrift-teacher)
set(CPACK_DEBIAN_TEACHER_PACKAGE_SECTION education)
set(CPACK_DEBIAN_TEACHER_DESCRIPTION
    "score-code checker for teachers using Astrodrift
astrodrift-check reads the score codes that Astrodrift shows after a finished
race and prints the player's initial and race time each one carries, so a
teacher can check the scores students report. It runs in a terminal and needs
no display.")

include(CPack)
cpack_add_component(game DISPLAY_NAME "Astrodrift")
cpack_add_component(teacher DISPLAY_NAME "Astrodrift score checker")
