# Configures a copy of the source tree with one folder's CMakeLists.txt taken away: the
# configure must fail and name the folder, not quietly leave a target out.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DMISSING=<folder> -P missing_build_file_check.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/source")
file(GLOB top_entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(entry IN LISTS top_entries)
    if(NOT entry MATCHES "^(build|\\.git)$")
        # The browser tests' npm packages are no source, and they may be installed meanwhile.
        file(COPY "${SOURCE_DIR}/${entry}" DESTINATION "${WORK_DIR}/source"
             PATTERN "node_modules" EXCLUDE)
    endif()
endforeach()
file(REMOVE "${WORK_DIR}/source/${MISSING}/CMakeLists.txt")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${WORK_DIR}/source" -B "${WORK_DIR}/build" -G Ninja
            -DASTRODRIFT_BUILD_TESTS=OFF -DASTRODRIFT_BUILD_BENCH=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(REMOVE_RECURSE "${WORK_DIR}")
if(status EQUAL 0)
    message(FATAL_ERROR "the configure passed without ${MISSING}/CMakeLists.txt:\n${log}")
endif()
if(NOT log MATCHES "${MISSING}")
    message(FATAL_ERROR "the configure failed, but without naming ${MISSING}:\n${log}")
endif()
