pemo_add_bench(bench_fills SOURCES ${CMAKE_CURRENT_LIST_DIR}/fills_bench.cpp
  LIBS pemo_project pemo_memory pemo_archive_builder pemo_files)
