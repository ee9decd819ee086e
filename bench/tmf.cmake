pemo_add_bench(bench_tmf SOURCES ${CMAKE_CURRENT_LIST_DIR}/tmf_bench.cpp LIBS pemo_tmf pemo_files)
