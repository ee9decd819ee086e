pemo_add_fuzzer(fuzz_archive_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/archive_reader_fuzzer.cpp
  LIBS pemo_archive
)

# The seed corpus: small archives made by the generator, whole and broken.
add_executable(archive_seed_writer ${CMAKE_CURRENT_LIST_DIR}/archive_seed_writer.cpp)
target_link_libraries(archive_seed_writer PRIVATE pemo_archive_builder)
set(archive_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/archive_reader_seeds.stamp)
add_custom_command(OUTPUT ${archive_seed_stamp}
  COMMAND archive_seed_writer ${CMAKE_BINARY_DIR}/seeds/archive_reader
  COMMAND ${CMAKE_COMMAND} -E touch ${archive_seed_stamp}
  DEPENDS archive_seed_writer
  COMMENT "Writing the archive reader's seed corpus"
)
add_custom_target(archive_reader_seeds ALL DEPENDS ${archive_seed_stamp})
