pemo_add_bench(bench_dialogue SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogue_bench.cpp
  LIBS pemo_dialogue pemo_dog_builder)
