pemo_add_fuzzer(fuzz_text_layout
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_layout_fuzzer.cpp
  LIBS pemo_layout
)

# The seed corpus, written at build time by a small program of ours.
add_executable(layout_seed_writer ${CMAKE_CURRENT_LIST_DIR}/layout_seed_writer.cpp)
set(layout_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/text_layout_seeds.stamp)
add_custom_command(OUTPUT ${layout_seed_stamp}
  COMMAND layout_seed_writer ${CMAKE_BINARY_DIR}/seeds/text_layout
  COMMAND ${CMAKE_COMMAND} -E touch ${layout_seed_stamp}
  DEPENDS layout_seed_writer
  COMMENT "Writing the text layout fuzzer's seed corpus"
)
add_custom_target(text_layout_seeds ALL DEPENDS ${layout_seed_stamp})
