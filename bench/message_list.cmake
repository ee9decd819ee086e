pemo_add_bench(bench_message_list SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_message_list.cpp
  LIBS pemo_ui pemo_files pemo_dog_builder)
