pemo_add_bench(bench_layout SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_bench.cpp LIBS pemo_layout)
