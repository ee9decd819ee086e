pemo_add_fuzzer(fuzz_po_import
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/po_import_fuzzer.cpp
  LIBS pemo_po pemo_tmf
  # A line longer than any message can be, 65,535 bytes, and the file around it.
  MAX_LEN 131072
)

# The seed corpus, written by our own PO export whenever the writer program changes.
add_executable(po_seed_writer ${CMAKE_CURRENT_LIST_DIR}/po_seed_writer.cpp)
target_link_libraries(po_seed_writer PRIVATE pemo_po pemo_tmf)
set(po_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/po_import_seeds.stamp)
add_custom_command(OUTPUT ${po_seed_stamp}
  COMMAND po_seed_writer ${CMAKE_BINARY_DIR}/seeds/po_import
  COMMAND ${CMAKE_COMMAND} -E touch ${po_seed_stamp}
  DEPENDS po_seed_writer
  COMMENT "Writing the PO import's seed corpus"
)
add_custom_target(po_import_seeds ALL DEPENDS ${po_seed_stamp})
