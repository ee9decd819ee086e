# Its seed corpus is written with the TMF reader's (tmf_reader.cmake).
pemo_add_fuzzer(fuzz_tmf_round_trip
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tmf_round_trip_fuzzer.cpp
  LIBS pemo_session pemo_tmf
)
