# Rating, score code and help texts, without Qt.
astrodrift_add_test(texts_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/help_pages_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/race_rating_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/score_code_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/score_key_file_test.cpp
    LIBS astrodrift_texts)
set_target_properties(texts_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_compile_definitions(texts_tests PRIVATE
    ASTRODRIFT_SHIPPED_SCORE_KEY="${PROJECT_SOURCE_DIR}/packaging/score-key")

# The teacher's checker, run as a separate program on the codes the game makes.
astrodrift_add_test(checker_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/../checker/checker_test.cpp
    LIBS astrodrift_texts)
set_target_properties(checker_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
include(GNUInstallDirs)
target_compile_definitions(checker_tests PRIVATE
    ASTRODRIFT_CHECK_PATH="$<TARGET_FILE:astrodrift-check>"
    ASTRODRIFT_SHIPPED_SCORE_KEY="${PROJECT_SOURCE_DIR}/packaging/score-key"
    ASTRODRIFT_CHECK_INSTALLED_SCORE_KEY="${CMAKE_INSTALL_FULL_DATADIR}/astrodrift-teacher/score-key")
add_dependencies(checker_tests astrodrift-check)
