# The archive read from a file, through the reader the commands and the window use; the archive
# reader's own target reads from memory only.
pemo_add_fuzzer(fuzz_archive_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/archive_file_fuzzer.cpp
  LIBS pemo_archive pemo_gametext_translation
  # Room for the sample archive of the seeds, whose QUEEN.JAS holds the version at 0x12484.
  MAX_LEN 131072
)

# The seed corpus: the archive reader's, written by the same program.
set(archive_file_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/archive_file_seeds.stamp)
add_custom_command(OUTPUT ${archive_file_seed_stamp}
  COMMAND archive_seed_writer ${CMAKE_BINARY_DIR}/seeds/archive_file
  COMMAND ${CMAKE_COMMAND} -E touch ${archive_file_seed_stamp}
  DEPENDS archive_seed_writer
  COMMENT "Writing the archive file reader's seed corpus"
)
add_custom_target(archive_file_seeds ALL DEPENDS ${archive_file_seed_stamp})
