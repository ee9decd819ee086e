pemo_add_fuzzer(fuzz_tmf_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tmf_reader_fuzzer.cpp
  LIBS pemo_tmf
  # A line longer than any message can be, 65,535 bytes, and the file around it.
  MAX_LEN 131072
)

# The seed corpora of this target and of the backup round trip, written by our own TMF writer
# whenever the writer program changes.
add_executable(tmf_seed_writer ${CMAKE_CURRENT_LIST_DIR}/tmf_seed_writer.cpp)
target_link_libraries(tmf_seed_writer PRIVATE pemo_tmf)
set(tmf_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/tmf_reader_seeds.stamp)
add_custom_command(OUTPUT ${tmf_seed_stamp}
  COMMAND tmf_seed_writer ${CMAKE_BINARY_DIR}/seeds/tmf_reader ${CMAKE_BINARY_DIR}/seeds/tmf_round_trip
  COMMAND ${CMAKE_COMMAND} -E touch ${tmf_seed_stamp}
  DEPENDS tmf_seed_writer
  COMMENT "Writing the TMF reader's seed corpus"
)
add_custom_target(tmf_reader_seeds ALL DEPENDS ${tmf_seed_stamp})
