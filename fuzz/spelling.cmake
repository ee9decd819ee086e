pemo_add_fuzzer(fuzz_spell_check
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/spell_check_fuzzer.cpp
  LIBS pemo_spelling
)
pemo_add_fuzzer(fuzz_word_list
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/word_list_fuzzer.cpp
  LIBS pemo_spelling
)

# The seed corpora, written at build time by a small program of ours.
add_executable(spelling_seed_writer ${CMAKE_CURRENT_LIST_DIR}/spelling_seed_writer.cpp)
set(spelling_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/spelling_seeds.stamp)
add_custom_command(OUTPUT ${spelling_seed_stamp}
  COMMAND spelling_seed_writer ${CMAKE_BINARY_DIR}/seeds
  COMMAND ${CMAKE_COMMAND} -E touch ${spelling_seed_stamp}
  DEPENDS spelling_seed_writer
  COMMENT "Writing the spelling fuzzers' seed corpora"
)
add_custom_target(spelling_seeds ALL DEPENDS ${spelling_seed_stamp})
