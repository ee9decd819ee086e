pemo_add_bench(bench_ui SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp
  LIBS pemo_ui pemo_files pemo_dog_builder)
