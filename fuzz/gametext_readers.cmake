pemo_add_fuzzer(fuzz_strings_file_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/strings_file_reader_fuzzer.cpp
  LIBS pemo_gametext
)
pemo_add_fuzzer(fuzz_cutscene_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cutscene_reader_fuzzer.cpp
  LIBS pemo_gametext
)
pemo_add_fuzzer(fuzz_credits_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/credits_reader_fuzzer.cpp
  LIBS pemo_gametext
)

# The seed corpora of the three readers and of their translation files' reader, made by the
# game text generator.
add_executable(gametext_seed_writer ${CMAKE_CURRENT_LIST_DIR}/gametext_seed_writer.cpp)
target_link_libraries(gametext_seed_writer PRIVATE pemo_gametext_builder)
set(gametext_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/gametext_seeds.stamp)
add_custom_command(OUTPUT ${gametext_seed_stamp}
  COMMAND gametext_seed_writer ${CMAKE_BINARY_DIR}/seeds
  COMMAND ${CMAKE_COMMAND} -E touch ${gametext_seed_stamp}
  DEPENDS gametext_seed_writer
  COMMENT "Writing the game text readers' seed corpora"
)
add_custom_target(gametext_seeds ALL DEPENDS ${gametext_seed_stamp})

# The reader of their translation files, over a fixed strings file and cutscene.
pemo_add_fuzzer(fuzz_game_text_tmf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_text_tmf_fuzzer.cpp
  LIBS pemo_gametext_translation pemo_gametext_builder
)

# QUEEN.JAS's object table, which status reads to count the objects a string is shown for.
pemo_add_fuzzer(fuzz_object_table_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/object_table_reader_fuzzer.cpp
  LIBS pemo_gametext
)
