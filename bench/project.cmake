pemo_add_bench(bench_project SOURCES ${CMAKE_CURRENT_LIST_DIR}/project_bench.cpp
  LIBS pemo_project pemo_archive_builder pemo_files)
