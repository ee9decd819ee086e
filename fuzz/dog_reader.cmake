pemo_add_fuzzer(fuzz_dog_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dog_reader_fuzzer.cpp
  LIBS pemo_dialogue
)

# The seed corpus: dialogue files made by the generator, whole, cut short and broken.
add_executable(dog_seed_writer ${CMAKE_CURRENT_LIST_DIR}/dog_seed_writer.cpp)
target_link_libraries(dog_seed_writer PRIVATE pemo_dog_builder)
set(dog_seed_stamp ${CMAKE_CURRENT_BINARY_DIR}/dog_reader_seeds.stamp)
add_custom_command(OUTPUT ${dog_seed_stamp}
  COMMAND dog_seed_writer ${CMAKE_BINARY_DIR}/seeds/dog_reader
  COMMAND ${CMAKE_COMMAND} -E touch ${dog_seed_stamp}
  DEPENDS dog_seed_writer
  COMMENT "Writing the dialogue reader's seed corpus"
)
add_custom_target(dog_reader_seeds ALL DEPENDS ${dog_seed_stamp})
