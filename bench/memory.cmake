pemo_add_bench(bench_memory SOURCES ${CMAKE_CURRENT_LIST_DIR}/memory_bench.cpp LIBS pemo_memory)
