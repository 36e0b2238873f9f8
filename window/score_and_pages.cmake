# Race rating, score code and help texts: plain C++ on top of the model, with no Qt, so the
# teacher's checker links the same key handling without a display.
add_library(astrodrift_texts STATIC
    ${CMAKE_CURRENT_LIST_DIR}/help_pages.cpp ${CMAKE_CURRENT_LIST_DIR}/help_pages.h
    ${CMAKE_CURRENT_LIST_DIR}/race_rating.cpp ${CMAKE_CURRENT_LIST_DIR}/race_rating.h
    ${CMAKE_CURRENT_LIST_DIR}/score_code.cpp ${CMAKE_CURRENT_LIST_DIR}/score_code.h
    ${CMAKE_CURRENT_LIST_DIR}/score_key_file.cpp ${CMAKE_CURRENT_LIST_DIR}/score_key_file.h
)
target_link_libraries(astrodrift_texts PUBLIC astrodrift_model)
target_include_directories(astrodrift_texts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
set_target_properties(astrodrift_texts PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# The shipped key setting, next to astrodrift and astrodrift-check (both are built into the top
# of the build folder), where LoadScoreKey looks last; so runs from the build tree read codes
# without an install. Copied again whenever packaging/score-key changes.
set(ASTRODRIFT_SCORE_KEY_SOURCE "${PROJECT_SOURCE_DIR}/packaging/score-key")
configure_file("${ASTRODRIFT_SCORE_KEY_SOURCE}" "${CMAKE_BINARY_DIR}/score-key" COPYONLY)
