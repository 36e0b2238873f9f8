astrodrift_add_bench(astrodrift_bench_window OWN_MAIN
    SOURCES window_bench.cpp
    LIBS astrodrift_window astrodrift_assets Qt6::Test)
