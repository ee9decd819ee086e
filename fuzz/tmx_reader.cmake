pemo_add_fuzzer(fuzz_tmx_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tmx_reader_fuzzer.cpp
  LIBS pemo_memory
)

# The seed corpus, written by our own TMX export and by hand in the shapes other tools write.
add_executable(tmx_seed_writer ${CMAKE_CURRENT_LIST_DIR}/tmx_seed_writer.cpp)
target_link_libraries(tmx_seed_writer PRIVATE pemo_memory)
set(tmx_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/tmx_reader_seeds.stamp)
add_custom_command(OUTPUT ${tmx_seed_stamp}
  COMMAND tmx_seed_writer ${CMAKE_BINARY_DIR}/seeds/tmx_reader
  COMMAND ${CMAKE_COMMAND} -E touch ${tmx_seed_stamp}
  DEPENDS tmx_seed_writer
  COMMENT "Writing the TMX reader's seed corpus"
)
add_custom_target(tmx_reader_seeds ALL DEPENDS ${tmx_seed_stamp})
