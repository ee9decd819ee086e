pemo_add_fuzzer(fuzz_message_letters
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/message_letters_fuzzer.cpp
  LIBS pemo_text
)

# The seed corpus, written at build time by a small program of ours.
add_executable(letters_seed_writer ${CMAKE_CURRENT_LIST_DIR}/letters_seed_writer.cpp)
set(letters_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/message_letters_seeds.stamp)
add_custom_command(OUTPUT ${letters_seed_stamp}
  COMMAND letters_seed_writer ${CMAKE_BINARY_DIR}/seeds/message_letters
  COMMAND ${CMAKE_COMMAND} -E touch ${letters_seed_stamp}
  DEPENDS letters_seed_writer
  COMMENT "Writing the message letters fuzzer's seed corpus"
)
add_custom_target(message_letters_seeds ALL DEPENDS ${letters_seed_stamp})
