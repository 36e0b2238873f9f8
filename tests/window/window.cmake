astrodrift_add_test(window_tests QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/form1_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/keyboard_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/race_complete_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/screenshot_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../support/qt_test_main.cpp
    LIBS astrodrift_window astrodrift_assets Qt6::Test)
target_compile_definitions(window_tests PRIVATE
    ASTRODRIFT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots"
    ASTRODRIFT_DOCS_DIR="${CMAKE_SOURCE_DIR}/docs")

# The screenshots again on high-density screens.
foreach(ratio 1.5 2)
    add_test(NAME ScreenshotTest.AtDevicePixelRatio${ratio}
             COMMAND window_tests --gtest_filter=ScreenshotTest.*)
    set_tests_properties(ScreenshotTest.AtDevicePixelRatio${ratio} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${ratio}")
endforeach()
