pemo_add_bench(bench_gametext SOURCES ${CMAKE_CURRENT_LIST_DIR}/gametext_bench.cpp
  LIBS pemo_batch_commands pemo_gametext_translation pemo_archive pemo_dialogue pemo_tmf pemo_text
       pemo_gametext_builder pemo_archive_builder pemo_dog_builder)
