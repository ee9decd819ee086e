pemo_add_bench(bench_po SOURCES ${CMAKE_CURRENT_LIST_DIR}/po_bench.cpp
  LIBS pemo_po pemo_dialogue pemo_dog_builder)
