# Builds the route-table tool (outside the default build) in a release build of its own, runs it,
# and checks that it writes planner/route_table.cpp back byte for byte: the checked-in table is
# what the tool makes from its seed, not something edited by hand or left from an older tool.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DTHREADS=n -P route_table_tool_check.cmake
# WORK_DIR is kept between runs, so only the first run builds the tool from nothing.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G Ninja
            -DCMAKE_BUILD_TYPE=Release -DASTRODRIFT_BUILD_TESTS=OFF -DASTRODRIFT_BUILD_BENCH=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the release build of the tools did not configure:\n${log}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}" --target route_table -j "${THREADS}"
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "route_table did not build:\n${log}")
endif()
set(table "${WORK_DIR}/route_table.cpp")
file(REMOVE "${table}")
execute_process(
    COMMAND "${WORK_DIR}/tools/route_table" "${table}" "${THREADS}"
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "route_table ended with status ${status}:\n${log}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${table}" "${SOURCE_DIR}/planner/route_table.cpp"
    RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "route_table wrote another table than planner/route_table.cpp; see\n"
                        "  diff ${table} ${SOURCE_DIR}/planner/route_table.cpp")
endif()
