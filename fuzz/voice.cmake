pemo_add_fuzzer(fuzz_mp3_clip
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mp3_clip_fuzzer.cpp
  LIBS pemo_voice
)
pemo_add_fuzzer(fuzz_voice_lines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/voice_lines_fuzzer.cpp
  LIBS pemo_voice
)

# The seed corpora: the clips tools/voice_clips encodes at build time, and the generator's voiced
# conversation and cutscene.
add_executable(voice_seed_writer ${CMAKE_CURRENT_LIST_DIR}/voice_seed_writer.cpp)
target_link_libraries(voice_seed_writer PRIVATE pemo_archive_builder pemo_voice_clips)
set(voice_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/voice_seeds.stamp)
add_custom_command(OUTPUT ${voice_seed_stamp}
  COMMAND voice_seed_writer ${CMAKE_BINARY_DIR}/seeds
  COMMAND ${CMAKE_COMMAND} -E touch ${voice_seed_stamp}
  DEPENDS voice_seed_writer pemo_voice_clip_files
  COMMENT "Writing the voice fuzzers' seed corpora"
)
add_custom_target(voice_seeds ALL DEPENDS ${voice_seed_stamp})
