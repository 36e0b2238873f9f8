# Display benchmarks: the history redraw of a screen flip and the drawing of one move.
astrodrift_add_bench(astrodrift_bench_display SOURCES display_bench.cpp
    LIBS astrodrift_image_canvas)
