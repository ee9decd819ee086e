pemo_add_bench(bench_voice SOURCES ${CMAKE_CURRENT_LIST_DIR}/voice_bench.cpp
  LIBS pemo_voice pemo_archive_builder pemo_voice_clips)
