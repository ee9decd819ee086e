pemo_add_fuzzer(fuzz_smf_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/smf_reader_fuzzer.cpp
  LIBS pemo_order
)

# The seed corpus, written at build time by a small program of ours.
add_executable(smf_seed_writer ${CMAKE_CURRENT_LIST_DIR}/smf_seed_writer.cpp)
set(smf_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/smf_reader_seeds.stamp)
add_custom_command(OUTPUT ${smf_seed_stamp}
  COMMAND smf_seed_writer ${CMAKE_BINARY_DIR}/seeds/smf_reader
  COMMAND ${CMAKE_COMMAND} -E touch ${smf_seed_stamp}
  DEPENDS smf_seed_writer
  COMMENT "Writing the custom-order reader's seed corpus"
)
add_custom_target(smf_reader_seeds ALL DEPENDS ${smf_seed_stamp})
