pemo_add_bench(bench_archive SOURCES ${CMAKE_CURRENT_LIST_DIR}/archive_bench.cpp
  LIBS pemo_archive pemo_archive_builder pemo_files)
