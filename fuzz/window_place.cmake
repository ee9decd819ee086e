pemo_add_fuzzer(fuzz_window_place
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_place_fuzzer.cpp
  LIBS pemo_ui
)

# The seed corpus: places as the program writes them and a few it must refuse.
set(window_place_seed_dir ${CMAKE_BINARY_DIR}/seeds/window_place)
file(MAKE_DIRECTORY ${window_place_seed_dir})
file(WRITE ${window_place_seed_dir}/stored "15090,-300,12600,8250")
file(WRITE ${window_place_seed_dir}/far "99999999999,0,1,1")
file(WRITE ${window_place_seed_dir}/short "1,2,3")
