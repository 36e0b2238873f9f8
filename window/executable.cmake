# The game: main.cpp builds the window and hands it its collaborators.
qt_add_executable(astrodrift ${CMAKE_SOURCE_DIR}/main.cpp)
target_link_libraries(astrodrift PRIVATE astrodrift_window astrodrift_assets)
set_target_properties(astrodrift PROPERTIES WIN32_EXECUTABLE OFF MACOSX_BUNDLE OFF
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
