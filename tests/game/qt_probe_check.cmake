# Builds the probe twice with the game session's settings: plain it must build, with a Qt
# include it must fail, and fail on that include.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target game_qt_probe_plain
                RESULT_VARIABLE plain OUTPUT_VARIABLE plain_log ERROR_VARIABLE plain_log)
if(NOT plain EQUAL 0)
    message(FATAL_ERROR "a plain game source did not build:\n${plain_log}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target game_qt_probe_qt
                RESULT_VARIABLE qt OUTPUT_VARIABLE qt_log ERROR_VARIABLE qt_log)
if(qt EQUAL 0)
    message(FATAL_ERROR "a game source including a Qt header built")
endif()
if(NOT qt_log MATCHES "QObject")
    message(FATAL_ERROR "the Qt probe failed, but not on its Qt include:\n${qt_log}")
endif()
