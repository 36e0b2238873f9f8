add_library(astrodrift_window STATIC
    ${CMAKE_CURRENT_LIST_DIR}/form1.cpp ${CMAKE_CURRENT_LIST_DIR}/form1.h
    ${CMAKE_CURRENT_LIST_DIR}/layout.cpp ${CMAKE_CURRENT_LIST_DIR}/layout.h
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/pictures.h
)
target_link_libraries(astrodrift_window
    PUBLIC astrodrift_model astrodrift_display astrodrift_image_canvas astrodrift_texts Qt6::Widgets
    PRIVATE Qt6::Svg)
set_target_properties(astrodrift_window PROPERTIES AUTOMOC ON)
