# Builds a library's Qt probe twice (see astrodrift_add_qt_probe in tests/CMakeLists.txt):
# plain it must build, with its Qt include it must fail, and fail on that include.
# Usage: cmake -DBUILD_DIR=<build> -DPROBE=<prefix> -DLIBRARY=<library> -P qt_probe_check.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target ${PROBE}_qt_probe_plain
                RESULT_VARIABLE plain OUTPUT_VARIABLE plain_log ERROR_VARIABLE plain_log)
if(NOT plain EQUAL 0)
    message(FATAL_ERROR "a plain source of ${LIBRARY} did not build:\n${plain_log}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target ${PROBE}_qt_probe_qt
                RESULT_VARIABLE qt OUTPUT_VARIABLE qt_log ERROR_VARIABLE qt_log)
if(qt EQUAL 0)
    message(FATAL_ERROR "a source of ${LIBRARY} including a Qt header built")
endif()
if(NOT qt_log MATCHES "QObject")
    message(FATAL_ERROR "the Qt probe failed, but not on its Qt include:\n${qt_log}")
endif()
