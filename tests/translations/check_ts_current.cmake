# Runs lupdate, as the update_translations target does, on copies of the .ts sources and fails
# naming every text of the code that a copy then holds without a translation.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB ts_files "${TS_DIR}/astrodrift_*.ts")
set(copies)
foreach(ts IN LISTS ts_files)
    file(COPY "${ts}" DESTINATION "${WORK_DIR}")
    get_filename_component(name "${ts}" NAME)
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -no-obsolete
            -tr-function-alias QT_TRANSLATE_NOOP+=ASTRODRIFT_TRANSLATE_NOOP
            "@${SOURCES_LIST}" -ts ${copies}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
set(missing "")
foreach(copy IN LISTS copies)
    file(READ "${copy}" text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\">"
           unfinished "${text}")
    foreach(entry IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
        get_filename_component(name "${copy}" NAME)
        string(APPEND missing "  ${name}: ${source}\n")
    endforeach()
endforeach()
if(missing)
    message(FATAL_ERROR "texts in the code without a translation; run the update_translations "
                        "target and translate them:\n${missing}")
endif()
