pemo_add_bench(bench_spelling SOURCES ${CMAKE_CURRENT_LIST_DIR}/spelling_bench.cpp LIBS pemo_spelling)
