# The game: main.cpp builds the window and hands it its collaborators.
qt_add_executable(astrodrift ${CMAKE_SOURCE_DIR}/main.cpp)
target_link_libraries(astrodrift PRIVATE astrodrift_window astrodrift_assets)
set_target_properties(astrodrift PROPERTIES WIN32_EXECUTABLE OFF MACOSX_BUNDLE OFF
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Where the game package installs the key setting; main.cpp hands it to LoadScoreKey.
include(GNUInstallDirs)
target_compile_definitions(astrodrift PRIVATE
    ASTRODRIFT_INSTALLED_SCORE_KEY="${CMAKE_INSTALL_FULL_DATADIR}/astrodrift/score-key")
