pemo_add_fuzzer(fuzz_startup_translation
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_translation_fuzzer.cpp
  LIBS pemo_ui
)

# The seed corpus, written at build time by a small program of ours.
add_executable(startup_translation_seed_writer
  ${CMAKE_CURRENT_LIST_DIR}/startup_translation_seed_writer.cpp)
set(startup_translation_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/startup_translation_seeds.stamp)
add_custom_command(OUTPUT ${startup_translation_seed_stamp}
  COMMAND startup_translation_seed_writer ${CMAKE_BINARY_DIR}/seeds/startup_translation
  COMMAND ${CMAKE_COMMAND} -E touch ${startup_translation_seed_stamp}
  DEPENDS startup_translation_seed_writer
  COMMENT "Writing the seed corpus of the command line's translation-file reader"
)
add_custom_target(startup_translation_seeds ALL DEPENDS ${startup_translation_seed_stamp})
