pemo_add_fuzzer(fuzz_tmf_round_trip
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tmf_round_trip_fuzzer.cpp
  LIBS pemo_session pemo_tmf
)

# The seed corpus: messages in the fuzzer's input form, written by a small program of ours.
add_executable(tmf_round_trip_seed_writer ${CMAKE_CURRENT_LIST_DIR}/tmf_round_trip_seed_writer.cpp)
set(tmf_round_trip_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/tmf_round_trip_seeds.stamp)
add_custom_command(OUTPUT ${tmf_round_trip_seed_stamp}
  COMMAND tmf_round_trip_seed_writer ${CMAKE_BINARY_DIR}/seeds/tmf_round_trip
  COMMAND ${CMAKE_COMMAND} -E touch ${tmf_round_trip_seed_stamp}
  DEPENDS tmf_round_trip_seed_writer
  COMMENT "Writing the seed corpus of the backup round trip"
)
add_custom_target(tmf_round_trip_seeds ALL DEPENDS ${tmf_round_trip_seed_stamp})
